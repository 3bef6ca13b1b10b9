#include "core/programming/gang.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>

#include "core/i18n/texts.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

// Boxes become log lines of the board; a question is answered Abort, as on the command line.
class SinkPrompter : public Prompter {
public:
    explicit SinkPrompter(RunSink& sink) : sink_(sink) {}
    // The window's name heads its boxes; in a board's log the line says what kind it is.
    void error(const std::string& title, const std::string& text) override
    {
        show(title == kApplicationTitle ? translate("core", "Erreur") : title, text);
    }
    void message(const std::string& title, const std::string& text) override
    {
        show(title == kApplicationTitle ? translate("core", "Avertissement") : title, text);
    }
    AbortRetry abortRetry(const std::string& text) override
    {
        show(translate("core", "Avertissement"), text);
        return AbortRetry::Abort;
    }
    std::optional<std::string> openFile(const OpenFileRequest&) override { return std::nullopt; }
    // The board's reset is asked for in its log: the run waits on the person.
    void notice(const std::string& title, const std::string& text) override
    {
        show(title == kApplicationTitle ? translate("core", "Attente") : title, text);
    }

private:
    void show(const std::string& title, std::string text)
    {
        for (char& c : text)
            if (c == '\r')
                c = ' ';
        sink_.log(format(translate("core", "%1 : %2"), title, text));
    }
    RunSink& sink_;
};

BoardRun runBoard(GangBoard& board, const std::atomic<bool>& stop)
{
    const auto start = std::chrono::steady_clock::now();
    BoardRun run;
    const ProgramPath path = choosePath(board.session, board.request);
    try {
        std::unique_ptr<LinkProvider> links = board.openLinks();
        if (!links) {
            run.result = {
                .outcome = RunOutcome::PortNotOpened, .message = translate("core", "Port introuvable."), .path = path};
        } else {
            StoppableLinks stoppable(*links, stop);
            SinkPrompter prompter(*board.sink);
            run.result = programLoadedFile(board.session, stoppable, prompter, *board.sink, board.request);
        }
    } catch (const std::exception& error) {
        // One board's trouble (memory, a port layer's exception) stays with that board.
        run.result = {.outcome = RunOutcome::PortFailed, .message = error.what(), .path = path};
    }
    if (stop.load() && run.result.outcome != RunOutcome::Verified) {
        run.stopped = true;
        run.result.message = translate("core", kStoppedMessage);
    }
    run.duration = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return run;
}

} // namespace

void runOnStdThreads(std::vector<std::function<void()>>& work)
{
    std::vector<std::jthread> threads;
    threads.reserve(work.size());
    for (auto& piece : work)
        threads.emplace_back(piece);
}

std::vector<BoardRun> runGang(std::vector<GangBoard>& boards, const std::atomic<bool>& stop, const BoardDone& done,
                              const ThreadRunner& threads)
{
    std::vector<BoardRun> runs(boards.size());
    std::vector<std::function<void()>> work;
    for (std::size_t i = 0; i < boards.size(); ++i)
        work.emplace_back([&, i] {
            runs[i] = runBoard(boards[i], stop);
            if (done)
                done(i, runs[i]);
        });
    threads(work);
    return runs;
}

} // namespace talvero
