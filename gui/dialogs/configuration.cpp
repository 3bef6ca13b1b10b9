#include "gui/dialogs/configuration.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "core/session.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/port_devices.h"
#include "gui/dialogs/radio_group.h"
#include "gui/main/form1.h"
#include "gui/main/qt_prompter.h"
#include "gui/main/windows.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/group_box.h"
#include "gui/widgets/panel.h"
#include "gui/widgets/speed_button.h"

namespace talvero::gui {

namespace {

// The column beside the port buttons that says which device each one opens. The dialog
// is widened by it so that every other control keeps its designed place and size.
constexpr int kPortDevicesWidth = 140;
constexpr int kClientWidth = 375 + kPortDevicesWidth;
// The path choice is added below the designed dialog, which grows by its height alone so
// that every other control keeps its designed place.
constexpr int kDesignedHeight = 177;
constexpr int kPathChoiceHeight = 58;
constexpr int kClientHeight = kDesignedHeight + kPathChoiceHeight;
constexpr int kPortPanelHeight = 98;
constexpr int kOkPanelHeight = 36;
constexpr int kSmallestWidth = 240;

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

} // namespace

Tconfig::Tconfig()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      dialogPrompter_(std::make_unique<QtPrompter>(this, QStringLiteral("OpenFileDial"))),
      prompter_(dialogPrompter_.get())
{
    setObjectName("config");
    setWindowTitle(tr("Configuration"));
    setWindowIcon(QIcon(QStringLiteral(":/glyphs/tools.png")));
    setFont(sansFont(11, true));
    setModal(true);
    resize(kClientWidth, kClientHeight);

    createPortControls();
    createOptions();
    createTalkerControls();
    createOkPanel();
    createPathChoice();
    placePanels();
    FormResize();
    setFixedSize(kClientWidth, kClientHeight);
}

Tconfig::~Tconfig() = default;

void Tconfig::createPortControls()
{
    Panel2 = makePanel(this, "Panel2", Bevel::None, Bevel::None);
    Panel2->resize(kClientWidth, kPortPanelHeight);

    Cfg_Port = new RadioGroup("Cfg_Port", tr("Port"),
                              {QStringLiteral("COM 1"), QStringLiteral("COM 2"), QStringLiteral("COM 3"),
                               QStringLiteral("COM 4")},
                              Panel2);
    Panel2->dock(Cfg_Port, Dock::Left, 72);

    PortDevices = makePanel(Panel2, "PortDevices", Bevel::None, Bevel::None);
    Panel2->dock(PortDevices, Dock::Left, kPortDevicesWidth);
    for (int i = 0; i < static_cast<int>(PortDeviceLabel.size()); ++i) {
        auto* label = new QLabel(PortDevices);
        label->setObjectName(QStringLiteral("PortDevice%1").arg(i + 1));
        label->setFont(sansFont(11, false));
        // On the row of its port button.
        const QRect row = Cfg_Port->itemGeometry(i);
        label->setGeometry(2, row.y(), kPortDevicesWidth - 4, row.height());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        PortDeviceLabel[i] = label;
    }
}

void Tconfig::createOptions()
{
    Divers = new GroupBox("Divers", tr("Options"), Panel2);
    Panel2->dock(Divers, Dock::Fill);
    Moniteur = makeCheckBox(Divers, "Moniteur", tr("Moniteur"), {8, 16, 97, 17});
    Talk_Ext = makeCheckBox(Divers, "Talk_Ext", tr("Talker externe"), {8, 35, 119, 17});
    OpenS19Start = makeCheckBox(Divers, "OpenS19Start", tr("Ouvrir S19 au démarrage"), {8, 55, 163, 17});
    // Toggled, not clicked: a change made by the program counts as a click.
    connect(Talk_Ext, &QCheckBox::toggled, this, [this] { Talk_ExtClick(); });
}

void Tconfig::createTalkerControls()
{
    Panel4 = makePanel(this, "Panel4", Bevel::None, Bevel::None);
    Talker_Box = new GroupBox("Talker_Box", tr("Fichier talker"), Panel4);
    Panel4->dock(Talker_Box, Dock::Top, 40);
    Talker_Box->setEnabled(false);

    File_Talker = new QLineEdit(Talker_Box);
    File_Talker->setObjectName("File_Talker");
    File_Talker->setReadOnly(true);
    QPalette palette = File_Talker->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    File_Talker->setPalette(palette);
    File_Talker->setGeometry(4, 14, 293, 20);

    OpenTalker = new SpeedButton("OpenTalker", Talker_Box);
    OpenTalker->setGlyph(QPixmap(QStringLiteral(":/glyphs/document.png")),
                         QPixmap(QStringLiteral(":/glyphs/document_disabled.png")));
    OpenTalker->setGeometry(300, 14, 22, 21);
    OpenTalker->setEnabled(false);
    connect(OpenTalker, &SpeedButton::clicked, this, [this] { OpenTalkerClick(); });
}

void Tconfig::createOkPanel()
{
    Panel1 = makePanel(this, "Panel1", Bevel::Lowered, Bevel::Raised);
    Panel3 = makePanel(Panel1, "Panel3", Bevel::Raised, Bevel::None, true);
    Panel3->setGeometry(3, 2, 82, 32);
    BitBtn1 = makeOkButton(Panel3, 78, 28);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void Tconfig::createPathChoice()
{
    Chemin = new RadioGroup("Chemin", tr("Chemin de programmation"),
                            {tr("Programmation vérifiée (relecture de la mémoire)"),
                             tr("Par flux (le talker efface toute l'EEPROM interne ; seul l'écho est contrôlé)")},
                            this);
}

void Tconfig::placePanels()
{
    const int w = width();
    const int h = height() - kPathChoiceHeight;
    Panel2->setGeometry(0, 0, w, kPortPanelHeight);
    Panel1->setGeometry(0, h - kOkPanelHeight, w, kOkPanelHeight);
    Panel4->setGeometry(0, kPortPanelHeight, w, h - kPortPanelHeight - kOkPanelHeight);
    Chemin->setGeometry(0, h, w, kPathChoiceHeight);
    // Hidden, the panels get no resize event to lay their children out by.
    for (Panel* panel : {Panel2, Panel4, Panel1})
        panel->realign();
}

void Tconfig::showPortDevices(const PortMap& portMap)
{
    const std::vector<PortDevice> devices = portDevices(portMap, static_cast<int>(PortDeviceLabel.size()));
    for (std::size_t i = 0; i < devices.size(); ++i) {
        QLabel* label = PortDeviceLabel[i];
        const QString text = QString::fromStdString(portDeviceText(devices[i]));
        // A long path is cut in its middle; the tooltip keeps it whole.
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
        const QString description = QString::fromStdString(devices[i].description);
        label->setToolTip(description.isEmpty() ? text : text + " — " + description);
    }
}

void Tconfig::Talk_ExtClick()
{
    const bool on = Talk_Ext->isChecked();
    OpenTalker->setEnabled(on);
    Talker_Box->setEnabled(on);
    File_Talker->setEnabled(on);
}

void Tconfig::OpenTalkerClick()
{
    const auto chosen = prompter_->openFile(
        {tr("Charger un Talker").toStdString(), tr("Fichier S19|*.s19|Tous les fichiers|*.*").toStdString(), {}});
    if (!chosen)
        return;
    Form1->session().settings.externalTalkerPath = *chosen;
    File_Talker->setText(QString::fromStdString(*chosen));
    File_Talker->setToolTip(File_Talker->text());
}

void Tconfig::FormClose()
{
    // Only emptiness is checked: a path to a file that has gone passes.
    if (Talk_Ext->isChecked() && File_Talker->text().isEmpty()) {
        prompter_->message(kApplicationTitle, tr("Vous n'avez pas sélectionner de Talker").toStdString());
        Talk_Ext->setChecked(false);
    }
}

void Tconfig::FormResize()
{
    const int w = width();
    OpenTalker->move(w - 27, OpenTalker->y());
    File_Talker->resize(w - 35, File_Talker->height());
    Panel3->move(w / 2 - Panel3->width() / 2, Panel3->y());
    if (w <= kSmallestWidth)
        resize(kSmallestWidth, height());
}

void Tconfig::BitBtn1Click()
{
    close();
}

void Tconfig::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void Tconfig::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placePanels();
    FormResize();
}

void Tconfig::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        centreOnScreen(this);
}

} // namespace talvero::gui
