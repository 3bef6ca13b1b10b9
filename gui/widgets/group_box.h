#pragma once
// A group box as the windows are designed with: an etched frame from half the caption's
// height down, the caption on the frame near the left. Children are placed from the
// box's top-left corner.

#include <QGroupBox>

namespace talvero::gui {

class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    GroupBox(const QString& name, const QString& caption, QWidget* parent);

    // Where the caption is drawn, on the frame's top edge; it may run past the frame.
    QRect captionRect() const;
    // The frame's right-hand edge, which the caption must end before.
    int frameRight() const { return width() - 2; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace talvero::gui
