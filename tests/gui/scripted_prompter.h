#pragma once
// A prompter that records every box and answers the file dialogs from a script.

#include <optional>
#include <string>
#include <vector>

#include "core/ui/prompter.h"

namespace talvero::gui::testing {

struct Box {
    std::string title;
    std::string text;
};

class ScriptedPrompter : public Prompter {
public:
    void error(const std::string& title, const std::string& text) override { errors.push_back({title, text}); }
    void message(const std::string& title, const std::string& text) override { messages.push_back({title, text}); }
    AbortRetry abortRetry(const std::string& text) override
    {
        warnings.push_back({"Avertissement", text});
        return AbortRetry::Abort;
    }
    std::optional<std::string> openFile(const OpenFileRequest& request) override
    {
        requests.push_back(request);
        return chosenFile;
    }

    std::optional<std::string> saveFile(const OpenFileRequest& request) override
    {
        saveRequests.push_back(request);
        return savedFile;
    }

    std::optional<std::string> chosenFile;
    std::optional<std::string> savedFile;
    std::vector<Box> errors;
    std::vector<Box> messages;
    std::vector<Box> warnings;
    std::vector<OpenFileRequest> requests;
    std::vector<OpenFileRequest> saveRequests;
};

} // namespace talvero::gui::testing
