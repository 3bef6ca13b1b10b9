// The main window's control tree: every control with its name, place, text and look.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>

#include <optional>

#include "gui/main/form1.h"
#include "gui/main/window_geometry.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/group_box.h"
#include "gui/widgets/mouse_move_router.h"
#include "gui/widgets/panel.h"
#include "gui/widgets/speed_button.h"

namespace talvero::gui {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kEditBackground(0x5F, 0x5F, 0x5F);

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

Panel* makePanel(QWidget* parent, const char* name, bool singleBorder)
{
    auto* panel = new Panel(QString::fromLatin1(name), parent);
    panel->setSingleBorder(singleBorder);
    return panel;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                  std::optional<QFont> font = std::nullopt, std::optional<QColor> colour = std::nullopt)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (font)
        label->setFont(*font);
    if (colour)
        setTextColour(label, QPalette::WindowText, *colour);
    label->move(at);
    label->adjustSize();
    return label;
}

GroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new GroupBox(QString::fromLatin1(name), caption, parent);
    box->setFont(sansFont(11, true));
    return box;
}

QLineEdit* makeFileEdit(QWidget* parent, const char* name, int top)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setFont(sansFont(11, true));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, kEditBackground);
    palette.setColor(QPalette::Text, Qt::white);
    edit->setPalette(palette);
    edit->setGeometry(4, top, 395, 19);
    return edit;
}

QProgressBar* makeProgressBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setGeometry(4, 14, 395, 13);
    return bar;
}

struct ButtonDesign {
    const char* name;
    QString caption;
    int top;
    const char* glyph;
    const char* disabledGlyph;  // nullptr: greyed from the glyph
    int margin;
    int spacing;
};

SpeedButton* makeButton(QWidget* parent, const ButtonDesign& design)
{
    auto* button = new SpeedButton(QString::fromLatin1(design.name), parent);
    button->setText(design.caption);
    button->setGlyph(QPixmap(design.glyph), design.disabledGlyph ? QPixmap(design.disabledGlyph) : QPixmap());
    button->setMargin(design.margin);
    button->setSpacing(design.spacing);
    button->setFont(sansFont(13, true));
    setTextColour(button, QPalette::ButtonText, Qt::black);
    button->setGeometry(4, design.top, 186, 30);
    return button;
}

} // namespace

void TForm1::createControls()
{
    Panel9 = makePanel(this, "Panel9", false);
    Panel9->setBevels(Bevel::None, Bevel::None);
    Panel9->setGeometry(5, 6, kContentPanelWidth, 439);

    StatusBar = new QStatusBar(Panel9);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setSizeGripEnabled(false);
    Panel9->dock(StatusBar, Dock::Bottom, 19);

    Panel11 = makePanel(Panel9, "Panel11", false);
    Panel9->dock(Panel11, Dock::Top, 211);
    Panel1 = makePanel(Panel11, "Panel1", false);
    Panel11->dock(Panel1, Dock::Fill);
    Panel3 = makePanel(Panel1, "Panel3", true);
    Panel1->dock(Panel3, Dock::Left, 210);
    Panel2 = makePanel(Panel1, "Panel2", false);
    Panel2->setBevels(Bevel::Raised, Bevel::Lowered);
    Panel2->setGeometry(5, 5, 202, 198);
    Panel4 = makePanel(Panel2, "Panel4", false);
    Panel4->setGeometry(4, 4, 194, 190);
    createButtonBlock();

    Panel6 = makePanel(Panel1, "Panel6", true);
    Panel1->dock(Panel6, Dock::Fill);
    createFileBlock();
    createMcuBlock();
    createLogPanel();

    connectHandlers();
    routeMouseMoves();
}

void TForm1::createButtonBlock()
{
    ChargerS19 = makeButton(Panel4, {"ChargerS19", tr("Charger Fichier $19"), 5, ":/glyphs/document.png",
                                     ":/glyphs/document_disabled.png", 9, 9});
    Transfer = makeButton(Panel4, {"Transfer", tr("Programmer mcu"), 35, ":/glyphs/transfer.png", nullptr, 8, 6});
    Transfer->setEnabled(false);
    SpeedButton4 = makeButton(Panel4, {"SpeedButton4", tr("Configuration"), 65, ":/glyphs/tools.png",
                                       ":/glyphs/tools_disabled.png", 7, 10});
    SpeedButton5 = makeButton(Panel4, {"SpeedButton5", tr("A propos de Talvero"), 95, ":/glyphs/about.png",
                                       ":/glyphs/about_disabled.png", 8, 10});
    SpeedButton2 = makeButton(Panel4, {"SpeedButton2", tr("Aide visuelle (OFF)"), 125, ":/glyphs/visual_help.png",
                                       ":/glyphs/visual_help_disabled.png", 9, 10});
    SpeedButton6 = makeButton(Panel4, {"SpeedButton6", tr("Quitter"), 155, ":/glyphs/quit.png", nullptr, 6, 8});
}

void TForm1::createFileBlock()
{
    GroupBox1 = makeGroupBox(Panel6, "GroupBox1", tr("Fichier chargé"));
    Panel6->dock(GroupBox1, Dock::Top, 64);
    Edit1 = makeFileEdit(GroupBox1, "Edit1", 16);
    Edit2 = makeFileEdit(GroupBox1, "Edit2", 40);

    Panel7 = makePanel(Panel6, "Panel7", true);
    Panel7->setFont(sansFont(11, true));
    Panel6->dock(Panel7, Dock::Top, 24);
    Label1 = makeLabel(Panel7, "Label1", tr("TAILLE DU FICHIER :"), {5, 3});
    Taille_file = makeLabel(Panel7, "Taille_file", "     0", {140, 2}, fixedFont(11), kNavy);
    Label3 = makeLabel(Panel7, "Label3", tr("Octet(s)"), {195, 3});
    Adresse_Start_End =
        makeLabel(Panel7, "Adresse_Start_End", tr("DE ($????) A ($????)"), {248, 3}, sansFont(11, true), kNavy);

    GroupBox2 = makeGroupBox(Panel6, "GroupBox2", tr("PROGRESSION PROGRAMME > RAM"));
    Panel6->dock(GroupBox2, Dock::Top, 30);
    ProgressBar1 = makeProgressBar(GroupBox2, "ProgressBar1");

    GroupBox3 = makeGroupBox(Panel6, "GroupBox3", tr("PROGRESSION PROGRAMME > EEPROM"));
    Panel6->dock(GroupBox3, Dock::Top, 30);
    ProgressBar2 = makeProgressBar(GroupBox3, "ProgressBar2");
}

void TForm1::createMcuBlock()
{
    Panel8 = makePanel(Panel6, "Panel8", true);
    Panel6->dock(Panel8, Dock::Fill);

    SpeedButton7 = new SpeedButton("SpeedButton7", Panel8);
    SpeedButton7->setGlyph(QPixmap(":/glyphs/chip.png"));
    SpeedButton7->setGeometry(2, 2, 45, 45);

    const QFont caption = fixedFont(13);
    const QFont figure = fixedFont(12);
    Label4 = makeLabel(Panel8, "Label4", tr("TYPE MCU.. :"), {52, 2}, caption);
    mcu_select = makeLabel(Panel8, "mcu_select", tr("NON SELECTIONNE"), {156, 2}, figure, kNavy);
    Label5 = makeLabel(Panel8, "Label5", tr("EEPROM.... :"), {52, 16}, caption);
    Size_Eeprom = makeLabel(Panel8, "Size_Eeprom", "??????", {156, 16}, figure, kNavy);
    Label6 = makeLabel(Panel8, "Label6", tr("Oct."), {211, 16}, caption);
    Label8 = makeLabel(Panel8, "Label8", tr("RAM :"), {252, 16}, caption);
    Size_Ram = makeLabel(Panel8, "Size_Ram", "??????", {303, 16}, figure, kNavy);
    Label10 = makeLabel(Panel8, "Label10", tr("Oct."), {356, 16}, caption);
    Label2 = makeLabel(Panel8, "Label2", tr("UTILISEE.. :"), {52, 31}, figure);
    Label11 = makeLabel(Panel8, "Label11", "000000", {154, 31}, figure, kNavy);
    Label14 = makeLabel(Panel8, "Label14", tr("Oct."), {211, 31}, caption);
    Label12 = makeLabel(Panel8, "Label12", tr("Libre:"), {252, 31}, figure);
    Label13 = makeLabel(Panel8, "Label13", "000000", {302, 31}, figure, kNavy);
    Label15 = makeLabel(Panel8, "Label15", tr("Oct."), {356, 31}, caption);
}

void TForm1::createLogPanel()
{
    Panel10 = makePanel(Panel9, "Panel10", false);
    Panel10->hide();
    Panel9->dock(Panel10, Dock::Fill);
    Panel5 = makePanel(Panel10, "Panel5", true);
    Panel5->setBevels(Bevel::Raised, Bevel::Lowered);
    Panel10->dock(Panel5, Dock::Fill);

    Viewer = new QPlainTextEdit(Panel5);
    Viewer->setObjectName("Viewer");
    Viewer->setReadOnly(true);
    Viewer->setFocusPolicy(Qt::ClickFocus);
    Viewer->setFont(fixedFont(13));
    Viewer->setLineWrapMode(QPlainTextEdit::NoWrap);
    Viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Panel5->dock(Viewer, Dock::Fill);
}

void TForm1::connectHandlers()
{
    connect(ChargerS19, &SpeedButton::clicked, this, [this] { ChargerS19Click(); });
    connect(Transfer, &SpeedButton::clicked, this, [this] { TransferClick(); });
    connect(SpeedButton4, &SpeedButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &SpeedButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton2, &SpeedButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton6, &SpeedButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton7, &SpeedButton::clicked, this, [this] { SpeedButton7Click(); });
}

void TForm1::routeMouseMoves()
{
    router_ = new MouseMoveRouter(this);
    auto route = [this](std::initializer_list<QWidget*> controls, void (TForm1::*handler)()) {
        for (QWidget* control : controls)
            router_->route(control, [this, handler] { (this->*handler)(); });
    };
    route({ChargerS19}, &TForm1::ChargerS19MouseMove);
    route({Transfer}, &TForm1::TransferMouseMove);
    route({SpeedButton4}, &TForm1::SpeedButton4MouseMove);
    route({SpeedButton5}, &TForm1::SpeedButton5MouseMove);
    route({SpeedButton2}, &TForm1::SpeedButton2MouseMove);
    route({SpeedButton6}, &TForm1::SpeedButton6MouseMove);
    route({Edit1}, &TForm1::Edit1MouseMove);
    route({Edit2}, &TForm1::Edit2MouseMove);
    route({Panel7, Label1, Taille_file, Label3, Adresse_Start_End}, &TForm1::Label1MouseMove);
    route({GroupBox2, ProgressBar1}, &TForm1::GroupBox2MouseMove);
    route({GroupBox3, ProgressBar2}, &TForm1::GroupBox3MouseMove);
    route({Label4, mcu_select}, &TForm1::mcu_selectMouseMove);
    route({Label5, Size_Eeprom, Label6, Label8, Size_Ram, Label10}, &TForm1::Label5MouseMove);
}

} // namespace talvero::gui
