#include "gui/dialogs/a_propos.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "core/version.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/panel.h"

namespace talvero::gui {

namespace {

constexpr int kClientWidth = 302;
constexpr int kClientHeight = 316;
const QColor kSilver(0xC0, 0xC0, 0xC0);

} // namespace

// One message, so that a translation may break its lines where its own words need.
QString Tabout::aboutText()
{
    return tr("TALVERO V %1\n"
              "===============================\n"
              "\n"
              "Tout d'abort, merci d'utiliser ce programme.\n"
              "\n"
              "J'ai mis longtemp pour le faire, et il est loin \n"
              "d'être terminé.\n"
              "\n"
              "C'est pourquoi, si vous avez des suggestions à \n"
              "me faire, j'en tiendrai compte.\n"
              "\n"
              "Pour toutes suggestions et commentaires, \n"
              "ecrivez-moi.\n"
              "\n"
              "PAGEWEB : https://talvero.example.org\n"
              "E-MAIL : contact@talvero.example.org\n"
              "\n"
              "TALVERO V %2 \n"
              "===============================\n"
              "© 2026 Les auteurs de Talvero\n"
              "\n"
              " \n"
              " \n"
              " \n"
              " \n"
              "\n"
              "\n"
              "Merci.")
        .arg(QStringLiteral(TALVERO_VERSION), QStringLiteral(TALVERO_VERSION_SHORT));
}

Tabout::Tabout() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("about");
    setWindowTitle(tr("A propos..."));
    setFont(sansFont(11, false));
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);

    Panel1 = makePanel(this, "Panel1", Bevel::Raised, Bevel::None, true);
    Panel1->setGeometry(0, 0, kClientWidth, kClientHeight);

    Panel3 = makePanel(Panel1, "Panel3", Bevel::Raised, Bevel::None, true);
    placeInsideBorder(Panel3, {2, 2, 294, 88});
    Image1 = new QLabel(Panel3);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/banner.png")));
    placeInsideBorder(Image1, {1, 1, 288, 80});

    Panel2 = makePanel(Panel1, "Panel2", Bevel::Raised, Bevel::None, true);
    Panel1->dock(Panel2, Dock::Bottom, 44);
    Panel4 = makePanel(Panel2, "Panel4", Bevel::Raised, Bevel::None, true);
    placeInsideBorder(Panel4, {85, 2, 123, 36});
    BitBtn1 = makeOkButton(Panel4, 118, 31);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    Panel6 = makePanel(Panel1, "Panel6", Bevel::Raised, Bevel::Lowered);
    Panel1->dock(Panel6, Dock::Bottom, 177);

    Memo1 = new QPlainTextEdit(Panel6);
    Memo1->setObjectName("Memo1");
    Memo1->setFont(sansFont(11, true));
    Memo1->setFrameShape(QFrame::NoFrame);
    // The text is the program's own; the box shows it, nobody edits it.
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, kSilver);
    palette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(palette);
    Memo1->setPlainText(aboutText());
    Panel6->dock(Memo1, Dock::Fill);
}

void Tabout::BitBtn1Click()
{
    close();
}

void Tabout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        centreOnScreen(this);
}

} // namespace talvero::gui
