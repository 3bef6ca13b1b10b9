#pragma once
// Threads for serial ports: Qt's ports watch their device with socket notifiers, which
// work only on threads Qt started. Gang programming runs its boards on these.

#include <functional>
#include <vector>

namespace talvero {

// Runs each piece of work on a QThread of its own and returns once all have ended.
void runOnPortThreads(std::vector<std::function<void()>>& work);

} // namespace talvero
