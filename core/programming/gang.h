#pragma once
// Gang programming: several boards at once, each on its own thread with its own links,
// sink and outcome. A board that fails ends alone; a stop request ends every board as a
// lost port would, so each one closes its port on the way out.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/link/byte_link.h"
#include "core/link/stoppable_link.h"
#include "core/programming/program_run.h"
#include "core/session.h"
#include "core/ui/prompter.h"
#include "core/ui/run_sink.h"

namespace talvero {

struct GangBoard {
    // Made on the board's own thread (a serial port belongs to the thread that opens it);
    // null when the board has no port.
    std::function<std::unique_ptr<LinkProvider>()> openLinks;
    Session session;     // the board's own copy: its port, its numbered image
    ProgramRequest request;
    RunSink* sink = nullptr;
};

struct BoardRun {
    RunResult result;
    std::chrono::milliseconds duration{};
    bool stopped = false;  // the stop request cut this board short
};

// Called on a board's thread as soon as it has ended (a record that must not wait for the
// slowest board); calls for different boards may overlap.
using BoardDone = std::function<void(std::size_t board, const BoardRun& run)>;

// Runs each piece of work on a thread of its own and returns once all have ended. The
// default uses std::thread; a port layer whose ports want its own threads gives one.
using ThreadRunner = std::function<void(std::vector<std::function<void()>>& work)>;
void runOnStdThreads(std::vector<std::function<void()>>& work);

// Runs every board at once and returns when all have ended, one result per board in order.
// Message boxes a board would show go to its sink as log lines; nothing waits for a person.
std::vector<BoardRun> runGang(std::vector<GangBoard>& boards, const std::atomic<bool>& stop, const BoardDone& done = {},
                              const ThreadRunner& threads = runOnStdThreads);

} // namespace talvero
