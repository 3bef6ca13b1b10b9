#pragma once
// Pieces the three dialogs are built from: panels, labels, the "Ok" button with its red
// tick, the bar brush, and the placement in the middle of the screen.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace talvero::gui {

class Panel;
enum class Bevel;

// The dialogs were designed with a single border drawn outside a panel's client area:
// places inside such a panel count from within its border.
inline constexpr int kSingleBorder = 2;

inline const QColor kNavy(0, 0, 128);
// Grey of the use bars: red, green and blue 143 each.
inline const QColor kBarBrush(0x8F, 0x8F, 0x8F);

Panel* makePanel(QWidget* parent, const char* name, Bevel outer, Bevel inner, bool singleBorder = false);

// A label that sizes itself to its text, placed at `at`.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                  std::optional<QFont> font = std::nullopt, std::optional<QColor> colour = std::nullopt);

// Puts a child of a single-bordered panel at `place`, counted from within the border.
void placeInsideBorder(QWidget* child, const QRect& place);

// The "Ok" button, at the top left of its single-bordered frame: caption in bold 13-pixel
// sans, a red tick (greyed while disabled).
QPushButton* makeOkButton(QWidget* frame, int width, int height);

void setBarBrush(QProgressBar* bar, const QColor& colour);

// Moves a window, frame included, to the middle of the primary screen.
void centreOnScreen(QWidget* window);

} // namespace talvero::gui
