#pragma once
// What needs a person: message boxes and the open- and save-file dialogs. The window shows
// real ones; the command line answers from its options; tests script the answers.
// Line breaks inside message texts are carriage returns, as everywhere in the system.

#include <optional>
#include <string>

namespace talvero {

enum class AbortRetry { Abort, Retry };

struct OpenFileRequest {
    std::string title;
    std::string filter;            // "Fichiers ascii S19|*.s19|Tous les fichiers|*.*"
    std::string initialDirectory;  // empty: the platform's choice
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Error box: given title, one "OK" button.
    virtual void error(const std::string& title, const std::string& text) = 0;
    // Plain or information box: given title, one "OK" button.
    virtual void message(const std::string& title, const std::string& text) = 0;
    // Warning box titled "Avertissement" with "&Abandon" and "&Retenter".
    virtual AbortRetry abortRetry(const std::string& text) = 0;
    // Modal open-file dialog; the full path chosen, or nothing when cancelled.
    virtual std::optional<std::string> openFile(const OpenFileRequest& request) = 0;
    // Modal save-file dialog, the same request; the full path chosen, or nothing when
    // cancelled, as a prompter with nobody to ask answers.
    virtual std::optional<std::string> saveFile(const OpenFileRequest&) { return std::nullopt; }
    // A note that asks for no answer while a run waits on the person (reset the board): the
    // window shows a box without buttons, the command line a line on the terminal. It
    // stays until endNotice().
    virtual void notice(const std::string& /*title*/, const std::string& /*text*/) {}
    virtual void endNotice() {}
};

} // namespace talvero
