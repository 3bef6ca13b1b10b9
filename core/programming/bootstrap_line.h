#pragma once
// What both programming paths do on the line alike: open the port at the bootstrap speed,
// reset the board into bootstrap mode as the settings say and wait for the ROM's break,
// send the $FF and a download the ROM echoes (again after another reset when the line
// spoiled it), reopen at the talker's speed, and turn a refused write or an echo fault into
// the failure that ends the run.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/link/byte_link.h"
#include "core/programming/echo_check.h"
#include "core/programming/qccom32.h"
#include "core/programming/reset_strategy.h"
#include "core/programming/run_result.h"
#include "core/settings/reset_method.h"
#include "core/ui/prompter.h"
#include "core/ui/run_sink.h"

namespace talvero {

inline constexpr int kBootstrapBaud = 1200;  // the ROM's download
inline constexpr int kTalkerBaud = 9600;     // every talker's
// Once everything is written, the echo still due may take its line time plus the target's
// own delays plus this margin, counted afresh from each byte that comes back: a pty or a
// USB adapter lets the drain return before the bytes have left, and a busy machine holds
// the line's other end back.
inline constexpr std::chrono::milliseconds kEchoMargin{1000};
// Downloads tried in all when the line spoils them and the board resets without a person.
inline constexpr int kDownloadAttempts = 3;

// The line that opens and closes every run's log.
extern const std::string kRunSeparator;

// The failure that ends a run: logged, put in the status bar, returned.
struct RunFailure {
    RunFailure(RunOutcome outcome, std::string message, std::string status)
        : outcome(outcome), message(std::move(message)), status(std::move(status)) {}
    // The outcome, the log text and the status an echo fault ends a stage with.
    RunFailure(const EchoFault& fault, const std::string& stage);

    // Puts the failure in `result` and, when it has a text, in the log and the status bar.
    void report(RunResult& result, RunSink& sink) const;

    RunOutcome outcome;
    std::string message;
    std::string status;
    std::optional<EchoFault> echoFault;
    std::string failedStage;
};

// One run's port. Every failure is thrown as a RunFailure.
class BootstrapLine {
public:
    BootstrapLine(LinkProvider& links, Prompter& prompter, RunSink& sink, const BoardReset& reset);
    ~BootstrapLine() { com_.Close(); }

    // Opens port `number` at the bootstrap speed; false when the user gave up.
    bool open(int number);
    void close() { com_.Close(); }
    ByteLink& link() { return *com_.Link(); }
    std::string portName() const { return com_.PortName(); }
    int baud() const { return com_.Baud(); }

    // True when the settings reset the board with no one at it (DTR or RTS).
    bool resetsByItself() const { return strategy_ && strategy_->resetsByItself(); }
    // With `readEcho` off nothing is read back: the line has no receive wire.
    void setReadEcho(bool readEcho) { readEcho_ = readEcho; }
    // Runs `attempt`, the bootstrap download (start, send, finish), on a board made ready for
    // it: with a reset strategy the board is reset and its break awaited first (a board that
    // sends none is a failure, with nothing sent); a download the line spoiled is tried again
    // after another reset, up to kDownloadAttempts in all, when the board resets by itself.
    void download(const std::function<void()>& attempt);
    // Sends the $FF the ROM picks its speed from, which it does not echo; what waited on
    // the line before (the ROM's break at reset, noise) is no echo.
    void start(EchoCheck& echo);
    // Sends `size` bytes and reads what came back so far, without waiting: the host never throttles.
    void send(const std::uint8_t* data, std::size_t size, EchoCheck& echo);
    void send(const std::string& text, EchoCheck& echo);
    // Waits for the echo still due: its line time, the target's `targetDelay` and `margin`.
    void finish(EchoCheck& echo, std::chrono::milliseconds targetDelay, std::chrono::milliseconds margin);
    // Reopens at the talker's speed and lets it start for `pause`.
    void toTalkerSpeed(std::chrono::milliseconds pause);
    // The same at a speed the port may not take: false when it refused it.
    bool tryTalkerSpeed(std::chrono::milliseconds pause, int baud);

private:
    void write(const std::string& text);
    void poll(EchoCheck& echo);
    void reopenAt(int baud);
    RunFailure reopenFailure(int baud) const;
    void resetIntoBootstrap();
    // True once the ROM's break came: a $00 (a break read at the talker's speed) or a break
    // the link reports, within `timeout` of line time.
    bool awaitBreak(std::chrono::milliseconds timeout);

    T_QCCom32 com_;
    Prompter& prompter_;
    RunSink& sink_;
    // A reset setting that could not be read: the run is refused before anything is sent.
    std::string refusal_;
    std::unique_ptr<ResetStrategy> strategy_;
    bool readEcho_ = true;
};

} // namespace talvero
