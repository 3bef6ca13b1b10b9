#pragma once
// A ByteLink played from a script, for the component's own rules: it records what the
// component asks of it, hands out one scripted chunk per read, and can refuse or fail.

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/link/byte_link.h"

namespace talvero::testing {

struct LinkScript {
    std::vector<std::string> events;  // "link 2", "open 9600", "close", "write 3"
    std::deque<std::string> arrivals;  // the first has arrived; each read takes it and brings the next
    int failedOpens = 0;               // so many opens fail before one succeeds
    std::size_t acceptLimit = SIZE_MAX;  // a write takes at most this many bytes
    bool failed = false;
};

class ScriptedLink : public ByteLink {
public:
    explicit ScriptedLink(LinkScript& script) : script_(script) {}

    bool open(int baud, std::string& error) override
    {
        script_.events.push_back("open " + std::to_string(baud));
        if (script_.failedOpens > 0) {
            --script_.failedOpens;
            error = "Le périphérique n'existe pas.";
            return false;
        }
        open_ = true;
        return true;
    }
    void close() override
    {
        script_.events.push_back("close");
        open_ = false;
    }
    bool isOpen() const override { return open_; }
    std::size_t write(const std::uint8_t*, std::size_t size) override
    {
        script_.events.push_back("write " + std::to_string(size));
        return script_.failed ? 0 : std::min(size, script_.acceptLimit);
    }
    bool drain() override { return !script_.failed; }
    std::size_t available() override
    {
        return script_.failed || script_.arrivals.empty() ? 0 : script_.arrivals.front().size();
    }
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override
    {
        if (script_.failed)
            return 0;
        if (script_.arrivals.empty()) {
            std::this_thread::sleep_for(timeout);
            return 0;
        }
        std::string& chunk = script_.arrivals.front();
        const std::size_t count = std::min(max, chunk.size());
        std::memcpy(buffer, chunk.data(), count);
        chunk.erase(0, count);
        if (chunk.empty())
            script_.arrivals.pop_front();
        return count;
    }
    void pause(std::chrono::microseconds) override {}
    void discardInput() override { script_.arrivals.clear(); }
    bool failed() const override { return script_.failed; }
    std::string failureReason() const override { return script_.failed ? "Liaison perdue avec le banc d'essai." : ""; }
    std::string description() const override { return "banc d'essai"; }

private:
    LinkScript& script_;
    bool open_ = false;
};

class ScriptedLinks : public LinkProvider {
public:
    explicit ScriptedLinks(LinkScript& script) : script_(script) {}
    // Port 0 stands for no device, as on a real machine.
    std::unique_ptr<ByteLink> linkForPort(int portNumber) override
    {
        script_.events.push_back("link " + std::to_string(portNumber));
        if (portNumber == 0)
            return nullptr;
        return std::make_unique<ScriptedLink>(script_);
    }

private:
    LinkScript& script_;
};

} // namespace talvero::testing
