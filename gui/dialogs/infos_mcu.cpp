#include "gui/dialogs/infos_mcu.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include "core/programming/target_memory.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/dialogs/mcu_figures.h"
#include "gui/main/form1.h"
#include "gui/main/windows.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/group_box.h"
#include "gui/widgets/panel.h"

namespace talvero::gui {

namespace {

constexpr int kClientWidth = 421;
// The memory commands are added below the designed dialog, which grows by their height
// alone so that every other control keeps its designed place.
constexpr int kDesignedHeight = 121;
constexpr int kMemoryCommandsHeight = 52;
constexpr int kClientHeight = kDesignedHeight + kMemoryCommandsHeight;
constexpr int kSmallestWidth = 240;

QPushButton* makeCommand(QWidget* parent, const char* name, const QString& text, const QString& hint,
                         const QRect& place)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setGeometry(place);
    return button;
}

void showText(QLabel* label, const std::string& text)
{
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

} // namespace

TMcuInfos::TMcuInfos()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName("McuInfos");
    setWindowTitle(tr("Informations Mcu"));
    setWindowIcon(QIcon(QStringLiteral(":/glyphs/chip.png")));
    setFont(sansFont(11, false));
    setModal(true);
    resize(kClientWidth, kClientHeight);

    Panel1 = makePanel(this, "Panel1", Bevel::Raised, Bevel::Lowered);
    Panel1->setGeometry(0, 0, kClientWidth, kDesignedHeight);
    createFigures();
    createBar();
    createOkPanel();
    createMemoryCommands();
    FormResize();
    setFixedSize(kClientWidth, kClientHeight);
}

void TMcuInfos::createFigures()
{
    Panel2 = makePanel(Panel1, "Panel2", Bevel::Raised, Bevel::None);
    Panel1->dock(Panel2, Dock::Top, 55);
    Panel3 = makePanel(Panel2, "Panel3", Bevel::None, Bevel::Lowered);
    Panel2->dock(Panel3, Dock::Left, 54);
    Image1 = new QLabel(Panel3);
    Image1->setObjectName("Image1");
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap(QStringLiteral(":/glyphs/chip.png")));
    Image1->setGeometry(2, 1, 50, 50);

    Panel7 = makePanel(Panel2, "Panel7", Bevel::Lowered, Bevel::None);
    Panel2->dock(Panel7, Dock::Fill);
    const QFont caption = fixedFont(13);
    const QFont figure = fixedFont(12);
    Label4 = makeLabel(Panel7, "Label4", tr("TYPE MCU.. :"), {3, 4}, caption);
    mcu_select = makeLabel(Panel7, "mcu_select", tr("NON SELECTIONNE"), {107, 4}, figure, kNavy);
    Label5 = makeLabel(Panel7, "Label5", tr("EEPROM.... :"), {3, 18}, caption);
    Size_Eeprom = makeLabel(Panel7, "Size_Eeprom", "??????", {107, 18}, figure, kNavy);
    Label6 = makeLabel(Panel7, "Label6", tr("Oct."), {162, 18}, caption);
    Label1 = makeLabel(Panel7, "Label1", tr("RAM :"), {203, 18}, caption);
    Size_Ram = makeLabel(Panel7, "Size_Ram", "??????", {252, 18}, figure, kNavy);
    Label9 = makeLabel(Panel7, "Label9", tr("Oct."), {308, 18}, caption);
    Label8 = makeLabel(Panel7, "Label8", tr("UTILISEE.. :"), {3, 33}, caption);
    Label11 = makeLabel(Panel7, "Label11", "000000", {106, 33}, figure, kNavy);
    Label14 = makeLabel(Panel7, "Label14", tr("Oct."), {162, 33}, caption);
    Label12 = makeLabel(Panel7, "Label12", tr("Libre :"), {203, 33}, caption);
    Label13 = makeLabel(Panel7, "Label13", "000000", {267, 33}, figure, kNavy);
    Label15 = makeLabel(Panel7, "Label15", tr("Oct."), {325, 33}, caption);
}

void TMcuInfos::createBar()
{
    Panel5 = makePanel(Panel1, "Panel5", Bevel::Raised, Bevel::None);
    Panel1->dock(Panel5, Dock::Fill);
    Panel8 = makePanel(Panel5, "Panel8", Bevel::Lowered, Bevel::Raised);
    Panel5->dock(Panel8, Dock::Top, 25);
    const QFont font = fixedFont(13);
    Label3 = makeLabel(Panel8, "Label3", "0 %", {6, 5}, font);
    MemoryStat = new QProgressBar(Panel8);
    MemoryStat->setObjectName("MemoryStat");
    MemoryStat->setRange(0, 100);
    MemoryStat->setValue(100);
    MemoryStat->setTextVisible(false);
    MemoryStat->setGeometry(33, 4, 334, 17);
    Label10 = makeLabel(Panel8, "Label10", "100 %", {369, 5}, font);
}

void TMcuInfos::createOkPanel()
{
    Panel4 = makePanel(Panel1, "Panel4", Bevel::Raised, Bevel::None);
    Panel1->dock(Panel4, Dock::Bottom, 35);
    Panel6 = makePanel(Panel4, "Panel6", Bevel::Raised, Bevel::None, true);
    Panel6->setGeometry(3, 2, 413, 32);
    BitBtn1 = makeOkButton(Panel6, 408, 27);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TMcuInfos::createMemoryCommands()
{
    Memoire = new GroupBox("Memoire", tr("Mémoire de la cible (talker de vérification, rien n'est écrit)"), this);
    Memoire->setGeometry(0, kDesignedHeight, kClientWidth, kMemoryCommandsHeight);
    LireEeprom = makeCommand(Memoire, "LireEeprom", tr("Lire l'EEPROM vers un fichier S19..."),
                             tr("Lit toute l'EEPROM de la cible du fichier chargé et l'enregistre en S19."),
                             {8, 18, 200, 26});
    Comparer = makeCommand(Memoire, "Comparer", tr("Comparer au fichier chargé"),
                           tr("Relit la mémoire aux adresses du fichier chargé et la compare au fichier."),
                           {213, 18, 200, 26});
    connect(LireEeprom, &QPushButton::clicked, this, [this] { LireEepromClick(); });
    connect(Comparer, &QPushButton::clicked, this, [this] { ComparerClick(); });
}

void TMcuInfos::FormShow()
{
    const MainDisplay& shown = Form1->session().display;
    showText(mcu_select, shown.mcuSelect);
    showText(Size_Eeprom, shown.sizeEeprom);
    showText(Size_Ram, shown.sizeRam);
    setBarBrush(MemoryStat, kBarBrush);
    // The loaded file says which memory the commands read: an EEPROM's.
    const bool eepromFile = targetForLoadedFile(Form1->session()).has_value();
    LireEeprom->setEnabled(eepromFile);
    Comparer->setEnabled(eepromFile);
    // With no EEPROM size (a RAM image, no file yet) the last figures stay.
    const auto figures = mcuFigures(shown.sizeEeprom, shown.tailleFile);
    if (!figures)
        return;
    MemoryStat->setValue(figures->barPosition);
    showText(Label11, figures->used);
    showText(Label13, figures->free);
}

void TMcuInfos::FormResize()
{
    const int w = width();
    Panel6->move(w / 2 - Panel6->width() / 2, Panel6->y());
    if (w <= kSmallestWidth)
        resize(kSmallestWidth, height());
}

void TMcuInfos::BitBtn1Click()
{
    close();
}

void TMcuInfos::LireEepromClick()
{
    Form1->ReadEepromClick();
}

void TMcuInfos::ComparerClick()
{
    Form1->CompareClick();
}

void TMcuInfos::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Panel1->setGeometry(0, 0, width(), height() - kMemoryCommandsHeight);
    Memoire->setGeometry(0, height() - kMemoryCommandsHeight, width(), kMemoryCommandsHeight);
    Panel1->realign();
    FormResize();
}

void TMcuInfos::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
    if (!event->spontaneous())
        centreOnScreen(this);
}

} // namespace talvero::gui
