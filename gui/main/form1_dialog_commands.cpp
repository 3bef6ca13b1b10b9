// The main window's buttons that open a dialog: configuration, about box, MCU information.

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

#include "core/s19/loader.h"
#include "gui/dialogs/a_propos.h"
#include "gui/dialogs/configuration.h"
#include "gui/dialogs/infos_mcu.h"
#include "gui/dialogs/radio_group.h"
#include "gui/main/form1.h"
#include "gui/main/windows.h"

namespace talvero::gui {

void TForm1::SpeedButton4Click()
{
    Settings& settings = session_.settings;
    config->Moniteur->setChecked(settings.monitorVisible);
    // Clamped before the subtraction: a hand-edited port number may be any integer.
    config->Cfg_Port->setItemIndex(std::clamp(settings.comPort, 0, 4) - 1);
    config->Talk_Ext->setChecked(settings.externalTalkerActive);
    config->File_Talker->setText(QString::fromStdString(settings.externalTalkerPath));
    config->OpenS19Start->setChecked(settings.openAtStart);
    config->File_Talker->setEnabled(settings.externalTalkerActive);
    config->showPortDevices(settings.portMap);
    config->Chemin->setItemIndex(settings.verifiedPath ? Tconfig::kVerifiedPathItem : Tconfig::kStreamPathItem);

    config->exec();

    settings.monitorVisible = config->Moniteur->isChecked();
    settings.externalTalkerActive = config->Talk_Ext->isChecked();
    settings.externalTalkerPath = config->File_Talker->text().toStdString();
    settings.openAtStart = config->OpenS19Start->isChecked();
    settings.verifiedPath = config->Chemin->itemIndex() == Tconfig::kVerifiedPathItem;
    applyMonitorLayout();
    settings.comPort = config->Cfg_Port->itemIndex() + 1;

    // Reloaded so that the target mode follows the talker choice. With no file ever named
    // there is nothing to reload, and no missing file to report.
    if (!session_.loaded.CurrentFileName.empty()) {
        Init_File(session_, session_.loaded.CurrentFileName, *prompter_);
        refreshDisplay();
    }
}

void TForm1::SpeedButton5Click()
{
    about->exec();
}

void TForm1::SpeedButton7Click()
{
    McuInfos->exec();
}

} // namespace talvero::gui
