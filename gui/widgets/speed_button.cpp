#include "gui/widgets/speed_button.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace talvero::gui {

SpeedButton::SpeedButton(const QString& name, QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setGlyph(const QPixmap& normal, const QPixmap& disabled)
{
    glyph_ = normal;
    disabledGlyph_ = disabled;
    update();
}

void SpeedButton::setMargin(int margin)
{
    margin_ = margin;
    update();
}

void SpeedButton::setSpacing(int spacing)
{
    spacing_ = spacing;
    update();
}

QPixmap SpeedButton::shownGlyph() const
{
    if (isEnabled() || glyph_.isNull())
        return glyph_;
    if (!disabledGlyph_.isNull())
        return disabledGlyph_;
    QStyleOption option;
    option.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, glyph_, &option);
}

QPoint SpeedButton::glyphOrigin() const
{
    const int textWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text());
    const int gap = textWidth > 0 && !glyph_.isNull() ? spacing_ : 0;
    const int x = margin_ >= 0 ? margin_ : (width() - glyph_.width() - gap - textWidth) / 2;
    return {x, (height() - glyph_.height()) / 2};
}

QRect SpeedButton::captionRect() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int gap = !glyph_.isNull() ? spacing_ : 0;
    return {glyphOrigin().x() + glyph_.width() + gap, 0, textWidth + 2, height()};
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& p = palette();
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const bool sunken = isDown();
    if (sunken || (underMouse() && isEnabled())) {
        const QColor topLeft = sunken ? p.dark().color() : p.light().color();
        const QColor bottomRight = sunken ? p.light().color() : p.dark().color();
        painter.setPen(topLeft);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }

    const int shift = sunken ? 1 : 0;
    const QPixmap picture = shownGlyph();
    if (!picture.isNull())
        painter.drawPixmap(glyphOrigin() + QPoint(shift, shift), picture);
    if (text().isEmpty())
        return;
    const QRect textRect = captionRect().translated(shift, shift);
    if (isEnabled()) {
        painter.setPen(p.buttonText().color());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    } else {
        // Engraved, as disabled captions are drawn on this kind of button.
        painter.setPen(p.light().color());
        painter.drawText(textRect.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.setPen(p.dark().color());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}

} // namespace talvero::gui
