#include "gui/help/hover_descriptions.h"

#include <QCoreApplication>

#include <array>
#include <stdexcept>

namespace talvero::gui {

namespace {

// One description in the program's own words, for the window's language to take.
struct HoverSource {
    const char* status;  // nullptr: the status bar is left alone
    const char* title;
    std::size_t titleBlanks;  // the blanks after the title, counted rather than typed
    std::vector<const char*> lines;
};

const std::array<HoverSource, kHoverDescriptionCount>& sources()
{
    static const std::array<HoverSource, kHoverDescriptionCount> table{{
        {QT_TRANSLATE_NOOP("HoverDescriptions", "Charger un fichier S19"),
         QT_TRANSLATE_NOOP("HoverDescriptions", "Charger un fichier S19"), 0,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Pour charger un fichier S19."),
          QT_TRANSLATE_NOOP("HoverDescriptions", " - Teste la validitée du fichier.")}},
        {QT_TRANSLATE_NOOP("HoverDescriptions", "Programmer le mcu"),
         QT_TRANSLATE_NOOP("HoverDescriptions", "Programmer le mcu..."), 6,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Pour programmer le mcu.")}},
        {QT_TRANSLATE_NOOP("HoverDescriptions", "Configurer le logiciel..."),
         QT_TRANSLATE_NOOP("HoverDescriptions", "Configurer le logiciel..."), 2,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Pour Configurer le logiciel."),
          QT_TRANSLATE_NOOP("HoverDescriptions", " - Le port Com, Divers, Talker externe.")}},
        {QT_TRANSLATE_NOOP("HoverDescriptions", "A propos de ce logiciel..."),
         QT_TRANSLATE_NOOP("HoverDescriptions", "A propos..."), 15,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Pour voir les informations de ce le logiciel."),
          QT_TRANSLATE_NOOP("HoverDescriptions", " - Copyright, license d'utilisation.")}},
        {QT_TRANSLATE_NOOP("HoverDescriptions", "Aide visuelle..."),
         QT_TRANSLATE_NOOP("HoverDescriptions", "Aide visuelle..."), 15,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Pour voir la déscription des différents composants.")}},
        {QT_TRANSLATE_NOOP("HoverDescriptions", "Quitter"),
         QT_TRANSLATE_NOOP("HoverDescriptions", "Quitter"), 15,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Pour quitter.")}},
        {nullptr, QT_TRANSLATE_NOOP("HoverDescriptions", "Répertoire..."), 14,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Répertoire du fichier chargé.")}},
        {nullptr, QT_TRANSLATE_NOOP("HoverDescriptions", "Nom du fichier..."), 14,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Nom du fichier chargé.")}},
        {nullptr, QT_TRANSLATE_NOOP("HoverDescriptions", "Taille du fichier..."), 14,
         {QT_TRANSLATE_NOOP("HoverDescriptions",
                            " - Affiche la taille du fichier chargé, l'adresse de départ et fin dans l'Eeprom.")}},
        {nullptr, QT_TRANSLATE_NOOP("HoverDescriptions", "Progression..."), 14,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Affiche la progression du fichier chargé, la RAM du MCU.")}},
        {nullptr, QT_TRANSLATE_NOOP("HoverDescriptions", "Progression..."), 14,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Affiche la progression du fichier chargé, l'EEPROM du MCU.")}},
        {nullptr, QT_TRANSLATE_NOOP("HoverDescriptions", "Type MCU..."), 14,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Affiche le type de mcu que le programme utilise."),
          QT_TRANSLATE_NOOP("HoverDescriptions",
                            " - Seul le mode automatique marche, mais si vous utilisez un autre MCU, cela ne "
                            "changera en rien, il se programmera."),
          QT_TRANSLATE_NOOP("HoverDescriptions", " - Supporte les 68HC11Ax,Ex,F1 et 68HC811E2")}},
        {nullptr, QT_TRANSLATE_NOOP("HoverDescriptions", "Spécification mémoire..."), 5,
         {QT_TRANSLATE_NOOP("HoverDescriptions", " - Affiche les spécification memoire du mcu."),
          QT_TRANSLATE_NOOP("HoverDescriptions", " - Taille Eeprom (interne) et taille de la Ram.")}},
    }};
    return table;
}

std::string translated(const char* text)
{
    return QCoreApplication::translate("HoverDescriptions", text).toStdString();
}

} // namespace

HoverDescription hoverDescription(int id)
{
    if (id < 1 || id > kHoverDescriptionCount)
        throw std::out_of_range("no hover description " + std::to_string(id));
    const HoverSource& source = sources()[std::size_t(id - 1)];
    HoverDescription description;
    if (source.status)
        description.status = translated(source.status);
    description.title = translated(source.title) + std::string(source.titleBlanks, ' ');
    for (const char* line : source.lines)
        description.lines.push_back(translated(line));
    return description;
}

std::vector<std::string> memoLines(const HoverDescription& description)
{
    std::vector<std::string> lines;
    for (const std::string& line : description.lines) {
        lines.emplace_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace talvero::gui
