// The visual help seen from the main window: the on/off toggle and the hover handlers
// that describe the control under the pointer.

#include <QLabel>
#include <QStatusBar>

#include "gui/help/aide_commandes.h"
#include "gui/help/hover_descriptions.h"
#include "gui/main/form1.h"
#include "gui/main/windows.h"
#include "gui/widgets/speed_button.h"

namespace talvero::gui {

void TForm1::SpeedButton2Click()
{
    if (AideCommandes->isVisible()) {
        AideCommandes->close();
        SpeedButton2->setText(tr("Aide visuelle (OFF)"));
    } else {
        AideCommandes->show();
        AideCommandes->raise();
        SpeedButton2->setText(tr("Aide visuelle (ON)"));
    }
}

void TForm1::describe(int id)
{
    // Written once per change of described control, not on every move over it; and
    // whether the help window shows or not, so that it holds the last one when shown.
    if (LastHoverId == id)
        return;
    LastHoverId = id;
    const HoverDescription description = hoverDescription(id);
    if (description.status)
        status(*description.status);
    AideCommandes->Label1->setText(QString::fromStdString(description.title));
    AideCommandes->Label1->adjustSize();
    AideCommandes->setMemoLines(memoLines(description));
}

void TForm1::ChargerS19MouseMove() { describe(1); }
void TForm1::TransferMouseMove() { describe(2); }
void TForm1::SpeedButton4MouseMove() { describe(3); }
void TForm1::SpeedButton5MouseMove() { describe(4); }
void TForm1::SpeedButton2MouseMove() { describe(5); }
void TForm1::SpeedButton6MouseMove() { describe(6); }
void TForm1::Edit1MouseMove() { describe(7); }
void TForm1::Edit2MouseMove() { describe(8); }
void TForm1::Label1MouseMove() { describe(9); }
void TForm1::GroupBox2MouseMove() { describe(10); }
void TForm1::GroupBox3MouseMove() { describe(11); }
void TForm1::mcu_selectMouseMove() { describe(12); }
void TForm1::Label5MouseMove() { describe(13); }

} // namespace talvero::gui
