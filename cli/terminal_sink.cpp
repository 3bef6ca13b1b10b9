#include "cli/terminal_sink.h"

#include <iostream>

#include <unistd.h>

#include "core/i18n/texts.h"

namespace talvero::cli {
using i18n::format;
using i18n::translate;

void addOutputOptions(CLI::App& command, OutputOptions& options)
{
    const std::string group = translate("cli", "Sortie ");
    CLI::Option* quiet = command
                             .add_flag("-q,--quiet", options.quiet,
                                       translate("cli",
                                                 "rien que la ligne « Résultat » et les erreurs : ni barre, ni états, "
                                                 "ni journal"))
                             ->group(group);
    CLI::Option* verbose = command
                               .add_flag("-v,--verbose", options.verbose,
                                         translate("cli", "détail de la ligne : vitesses, pauses, délais de l'écho"))
                               ->group(group);
    quiet->excludes(verbose);
    command
        .add_flag("--json", options.json,
                  translate("cli", "un document JSON sur la sortie standard ; le texte passe sur l'erreur standard"))
        ->group(group);
}

std::ostream& runningText(std::ostream& shown, const OutputOptions& options)
{
    // A stream without a buffer drops what it is given.
    static std::ostream nowhere(nullptr);
    return options.quiet ? nowhere : shown;
}

bool progressWanted(const std::ostream& err, const OutputOptions& options)
{
    return !options.quiet && &err == &std::cerr && ::isatty(STDERR_FILENO);
}

SentLines::SentLines() : prefix_(format(translate("core", "Envois : %1"), "")) {}

bool SentLines::drop(const std::string& line)
{
    const bool blankAfter = dropped_ && line.empty();
    dropped_ = line.starts_with(prefix_);  // the stream path's "Envois : S1..." lines
    return dropped_ || blankAfter;
}

TerminalSink::TerminalSink(std::ostream& text, std::ostream& err, const OutputOptions& options, bool showProgress)
    : text_(text), err_(err), options_(options), bar_(err, showProgress)
{
}

void TerminalSink::log(const std::string& line)
{
    if (options_.quiet)
        return;
    bar_.clear();
    text_ << line << '\n';
}

void TerminalSink::status(const std::string& text)
{
    if (options_.quiet || text == status_)
        return;
    status_ = text;
    bar_.clear();
    err_ << text << '\n';
}

void TerminalSink::progressBytes(ProgressBar bar, std::uint64_t done, std::uint64_t total)
{
    // Another bar, or a count that starts again (the memory read, then written), is a new stage.
    if (bar != stage_ || done < done_) {
        stage_ = bar;
        std::string name = bar == ProgressBar::Ram ? "RAM" : "EEPROM";
        if (line_)
            if (const auto now = line_->current())
                name = format(translate("cli", "%1 %2 bauds"), name, std::to_string(now->baud));
        bar_.stage(name);
        stageName_ = name;
    }
    done_ = done;
    total_ = total;
    bar_.update(total > 0 ? static_cast<int>(done * 100 / total) : 100, done, total);
}

std::string TerminalSink::progressSoFar() const
{
    if (stageName_.empty())
        return {};
    return format(translate("cli", "%1, %2/%3 octet(s)"), stageName_, std::to_string(done_), std::to_string(total_));
}

void TerminalSink::diagnostic(const std::string& line)
{
    if (!options_.verbose)
        return;
    bar_.clear();
    text_ << line << '\n';
}

} // namespace talvero::cli
