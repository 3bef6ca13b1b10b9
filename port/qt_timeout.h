#pragma once
// Qt's waits take an int of milliseconds; ours may be longer, or already past.

#include <algorithm>
#include <chrono>
#include <climits>

namespace talvero {

inline int toQtTimeout(std::chrono::milliseconds timeout)
{
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INT_MAX));
}

} // namespace talvero
