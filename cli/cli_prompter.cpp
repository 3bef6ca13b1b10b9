#include "cli/cli_prompter.h"

#include <algorithm>

#include "core/session.h"

namespace talvero::cli {

std::string terminalText(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

void CliPrompter::show(const std::string& title, const std::string& text)
{
    err_ << title << " : " << terminalText(text) << '\n';
}

void CliPrompter::error(const std::string& title, const std::string& text)
{
    ++errors_;
    // The window's name heads its boxes; on a terminal the line says what kind it is.
    show(title == kApplicationTitle ? "Erreur" : title, text);
}

void CliPrompter::message(const std::string& title, const std::string& text)
{
    if (quiet_)
        return;
    show(title == kApplicationTitle ? "Avertissement" : title, text);
}

void CliPrompter::notice(const std::string& title, const std::string& text)
{
    show(title == kApplicationTitle ? "Attente" : title, text);
    err_.flush();
}

AbortRetry CliPrompter::abortRetry(const std::string& text)
{
    show("Avertissement", text);
    err_ << "Pas de question en ligne de commande : abandon.\n";
    return AbortRetry::Abort;
}

std::optional<std::string> CliPrompter::openFile(const OpenFileRequest& request)
{
    err_ << request.title << " : pas de dialogue en ligne de commande, donnez le fichier en argument.\n";
    return std::nullopt;
}

} // namespace talvero::cli
