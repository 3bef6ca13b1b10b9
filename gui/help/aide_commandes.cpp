#include "gui/help/aide_commandes.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "gui/help/help_corner.h"
#include "gui/platform/screen_size.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/mouse_move_router.h"
#include "gui/widgets/panel.h"

namespace talvero::gui {

namespace {

constexpr int kWidth = 318;
constexpr int kHeight = 181;
const QColor kTeal(0, 128, 128);

} // namespace

TAideCommandes::TAideCommandes()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("AideCommandes");
    setWindowTitle(tr("Aide sur les commandes"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
    setFont(sansFont(11, false));

    Panel1 = new Panel("Panel1", this);
    Panel1->setBevels(Bevel::Lowered, Bevel::Raised);
    Panel1->setGeometry(0, 0, kWidth, kHeight);

    Panel2 = new Panel("Panel2", Panel1);
    Panel2->setBevels(Bevel::Lowered, Bevel::Lowered);
    Panel1->dock(Panel2, Dock::Top, 28);

    Image1 = new QLabel(Panel2);
    Image1->setObjectName("Image1");
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Image1->setPixmap(QPixmap(":/icons/help.png"));
    Image1->setGeometry(6, 6, 16, 16);

    Label1 = new QLabel(tr("Déplacer le pointeur..."), Panel2);
    Label1->setObjectName("Label1");
    QFont titleFont = sansFont(19, true);
    titleFont.setItalic(true);
    Label1->setFont(titleFont);
    QPalette titlePalette = Label1->palette();
    titlePalette.setColor(QPalette::WindowText, kTeal);
    Label1->setPalette(titlePalette);
    Label1->move(26, 2);
    Label1->adjustSize();

    Panel3 = new Panel("Panel3", Panel1);
    Panel3->setBevels(Bevel::Lowered, Bevel::Lowered);
    Panel1->dock(Panel3, Dock::Fill);

    Memo1 = new QPlainTextEdit(Panel3);
    Memo1->setObjectName("Memo1");
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFont(sansFont(11, true));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, Qt::white);
    memoPalette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(memoPalette);
    Panel3->dock(Memo1, Dock::Fill);
    setMemoLines({"", tr("- Déplacer le pointeur sur un composant pour avoir ").toStdString(),
                  tr("une déscription.").toStdString()});

    router_ = new MouseMoveRouter(this);
    for (QWidget* control : {static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Image1),
                             static_cast<QWidget*>(Label1), static_cast<QWidget*>(Memo1),
                             Memo1->viewport()})
        router_->route(control, [this] { Panel2MouseMove(); });

    FormCreate();
}

void TAideCommandes::FormCreate()
{
    HelpCorner = TopLeft;
    move(10, 10);
}

void TAideCommandes::setMemoLines(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    Memo1->setPlainText(text.join('\n'));
}

void TAideCommandes::Panel2MouseMove()
{
    const int next = nextHelpCorner(HelpCorner);
    if (next == HelpCorner)
        return;
    HelpCorner = next;
    moveToCorner();
}

void TAideCommandes::moveToCorner()
{
    move(helpCornerPosition(HelpCorner, primaryScreenSize(), size()));
}

} // namespace talvero::gui
