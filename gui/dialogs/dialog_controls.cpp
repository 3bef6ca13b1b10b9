#include "gui/dialogs/dialog_controls.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "gui/platform/screen_size.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/panel.h"

namespace talvero::gui {

Panel* makePanel(QWidget* parent, const char* name, Bevel outer, Bevel inner, bool singleBorder)
{
    auto* panel = new Panel(QString::fromLatin1(name), parent);
    panel->setBevels(outer, inner);
    panel->setSingleBorder(singleBorder);
    return panel;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint at, std::optional<QFont> font,
                  std::optional<QColor> colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (font)
        label->setFont(*font);
    if (colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *colour);
        label->setPalette(palette);
    }
    label->move(at);
    label->adjustSize();
    return label;
}

void placeInsideBorder(QWidget* child, const QRect& place)
{
    child->setGeometry(place.translated(kSingleBorder, kSingleBorder));
}

QPushButton* makeOkButton(QWidget* frame, int width, int height)
{
    auto* button = new QPushButton(QCoreApplication::translate("Dialogs", "Ok"), frame);
    button->setObjectName("BitBtn1");
    button->setFont(sansFont(13, true));
    QIcon tick(QStringLiteral(":/glyphs/tick.png"));
    tick.addPixmap(QPixmap(QStringLiteral(":/glyphs/tick_disabled.png")), QIcon::Disabled);
    button->setIcon(tick);
    button->setIconSize(QSize(16, 16));
    placeInsideBorder(button, {0, 0, width, height});
    return button;
}

void setBarBrush(QProgressBar* bar, const QColor& colour)
{
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
}

void centreOnScreen(QWidget* window)
{
    const QSize screen = primaryScreenSize();
    const QSize outer = window->frameGeometry().size();
    window->move(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}

} // namespace talvero::gui
