#include "gui/widgets/group_box.h"

#include <QPainter>

namespace talvero::gui {

GroupBox::GroupBox(const QString& name, const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    setObjectName(name);
}

QRect GroupBox::captionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    return {8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height()};
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int frameTop = fontMetrics().height() / 2;
    const QRect frame(0, frameTop, frameRight(), height() - frameTop - 2);
    painter.setPen(palette().dark().color());
    painter.drawRect(frame);
    painter.setPen(palette().light().color());
    painter.drawRect(frame.translated(1, 1));

    const QRect caption = captionRect();
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawText(caption, Qt::AlignCenter, title());
}

} // namespace talvero::gui
