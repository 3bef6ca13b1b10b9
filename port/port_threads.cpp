#include "port/port_threads.h"

#include <QThread>

#include <memory>

namespace talvero {

void runOnPortThreads(std::vector<std::function<void()>>& work)
{
    std::vector<std::unique_ptr<QThread>> threads;
    threads.reserve(work.size());
    for (auto& piece : work) {
        threads.emplace_back(QThread::create(piece));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();
}

} // namespace talvero
