#pragma once
// A flat push button with a picture left of its caption: no frame until the pointer is
// over it, sunken while pressed. Margin is the gap from the left edge to the picture (-1
// centres picture and caption together), spacing the gap from the picture to the caption.
// While disabled it shows its greyed picture, or a greyed copy of the normal one.

#include <QAbstractButton>
#include <QPixmap>

namespace talvero::gui {

class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    SpeedButton(const QString& name, QWidget* parent);

    void setGlyph(const QPixmap& normal, const QPixmap& disabled = {});
    void setMargin(int margin);
    void setSpacing(int spacing);

    // Where the picture and the caption are drawn while the button is up; the caption's
    // rectangle is as wide as its text, and may run past the button's edge.
    QPoint glyphOrigin() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap shownGlyph() const;

    QPixmap glyph_;
    QPixmap disabledGlyph_;
    int margin_ = -1;
    int spacing_ = 4;
};

} // namespace talvero::gui
