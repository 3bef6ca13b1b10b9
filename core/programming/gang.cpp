#include "core/programming/gang.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>

namespace talvero {
namespace {

// A link that stops working once the run is stopped: writes are refused and reads come
// back empty, so the command ends as on a failed port and closes it.
class StoppableLink : public ByteLink {
public:
    StoppableLink(std::unique_ptr<ByteLink> link, const std::atomic<bool>& stop) : link_(std::move(link)), stop_(stop) {}

    bool open(int baud, std::string& error) override
    {
        if (stopped()) {
            error = kStoppedMessage;
            return false;
        }
        return link_->open(baud, error);
    }
    void close() override { link_->close(); }
    bool isOpen() const override { return link_->isOpen(); }
    std::size_t write(const std::uint8_t* data, std::size_t size) override
    {
        return stopped() ? 0 : link_->write(data, size);
    }
    bool drain() override { return !stopped() && link_->drain(); }
    std::size_t available() override { return stopped() ? 0 : link_->available(); }
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override
    {
        // Long waits are cut in slices so that a stop is seen within one.
        constexpr std::chrono::milliseconds slice{100};
        for (;;) {
            if (stopped())
                return 0;
            const auto wait = std::min(timeout, slice);
            if (const std::size_t got = link_->read(buffer, max, wait))
                return got;
            timeout -= wait;
            if (timeout <= std::chrono::milliseconds::zero() || link_->failed())
                return 0;
        }
    }
    void pause(std::chrono::milliseconds duration) override
    {
        if (!stopped())
            link_->pause(duration);
    }
    void discardInput() override { link_->discardInput(); }
    bool failed() const override { return stopped() || link_->failed(); }
    std::string failureReason() const override { return stopped() ? kStoppedMessage : link_->failureReason(); }
    std::string description() const override { return link_->description(); }

private:
    bool stopped() const { return stop_.load(std::memory_order_relaxed); }

    std::unique_ptr<ByteLink> link_;
    const std::atomic<bool>& stop_;
};

class StoppableLinks : public LinkProvider {
public:
    StoppableLinks(LinkProvider& links, const std::atomic<bool>& stop) : links_(links), stop_(stop) {}
    std::unique_ptr<ByteLink> linkForPort(int portNumber) override
    {
        auto link = links_.linkForPort(portNumber);
        return link ? std::make_unique<StoppableLink>(std::move(link), stop_) : nullptr;
    }
    std::string portLabel(int portNumber) const override { return links_.portLabel(portNumber); }

private:
    LinkProvider& links_;
    const std::atomic<bool>& stop_;
};

// Boxes become log lines of the board; a question is answered Abort, as on the command line.
class SinkPrompter : public Prompter {
public:
    explicit SinkPrompter(RunSink& sink) : sink_(sink) {}
    void error(const std::string& title, const std::string& text) override { show(title, text); }
    void message(const std::string& title, const std::string& text) override { show(title, text); }
    AbortRetry abortRetry(const std::string& text) override
    {
        show("Avertissement", text);
        return AbortRetry::Abort;
    }
    std::optional<std::string> openFile(const OpenFileRequest&) override { return std::nullopt; }

private:
    void show(const std::string& title, std::string text)
    {
        for (char& c : text)
            if (c == '\r')
                c = ' ';
        sink_.log(title + " : " + text);
    }
    RunSink& sink_;
};

BoardRun runBoard(GangBoard& board, const std::atomic<bool>& stop)
{
    const auto start = std::chrono::steady_clock::now();
    BoardRun run;
    try {
        std::unique_ptr<LinkProvider> links = board.openLinks();
        if (!links) {
            run.result = {TransferOutcome::PortNotOpened, "Port introuvable.", {}};
        } else {
            StoppableLinks stoppable(*links, stop);
            SinkPrompter prompter(*board.sink);
            run.result = programBoard(board.session, stoppable, prompter, *board.sink);
        }
    } catch (const std::exception& error) {
        // One board's trouble (memory, a port layer's exception) stays with that board.
        run.result = {TransferOutcome::PortFailed, error.what(), {}};
    }
    if (stop.load() && run.result.outcome != TransferOutcome::Verified) {
        run.stopped = true;
        run.result.message = kStoppedMessage;
    }
    run.duration = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return run;
}

} // namespace

TransferResult programBoard(Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink)
{
    return TransferClick(session, links, prompter, sink);
}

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
