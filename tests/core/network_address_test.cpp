// rfc2217:// addresses are read strictly: what reaches the connection is the host and the
// port, and nothing a user could slip in beside them.

#include <gtest/gtest.h>

#include "core/link/network_address.h"

namespace talvero {
namespace {

// Accepted addresses are compared in the form url() rebuilds, not as typed: the host in lower case
// and the port without leading zeros, so "board:00080" becomes "board:80". Ports run from 1 to
// 65535, and an IPv6 host needs its brackets.
TEST(NetworkAddress, OnlyAHostAndAPortAreTaken)
{
    const struct {
        const char* text;
        const char* url;  // nullptr: refused
    } cases[] = {
        {"rfc2217://127.0.0.1:2000", "rfc2217://127.0.0.1:2000"},
        {"rfc2217://Rack-2.example.org:65535", "rfc2217://rack-2.example.org:65535"},
        {"rfc2217://[::1]:4001", "rfc2217://[::1]:4001"},
        {"rfc2217://board:00080", "rfc2217://board:80"},
        {"rfc2217://board:1", "rfc2217://board:1"},
        {"rfc2217://board:0", nullptr},
        {"rfc2217://board:65536", nullptr},
        {"rfc2217://board:123456", nullptr},
        {"rfc2217://board:+80", nullptr},
        {"rfc2217://board:-1", nullptr},
        {"rfc2217://board: 80", nullptr},
        {"rfc2217://board:80 ", nullptr},
        {"rfc2217://board", nullptr},
        {"rfc2217://:80", nullptr},
        {"rfc2217://a b:80", nullptr},
        {"rfc2217://user@board:80", nullptr},
        {"rfc2217://board:80/dev/ttyS0", nullptr},
        {"rfc2217://board/x:80", nullptr},
        {"rfc2217://board:80?x=1", nullptr},
        {"rfc2217://-board:80", nullptr},
        {"rfc2217://board..x:80", nullptr},
        {"rfc2217://[::1%eth0]:80", nullptr},
        {"rfc2217://::1:80", nullptr},
        {"rfc2217://board\n:80", nullptr},
        {"RFC2217://board:80", nullptr},
        {"tcp://board:80", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each row, so a message left by a refused address cannot upset the check
        // that a good one leaves it empty.
        std::string problem;
        const auto address = parseNetworkPort(c.text, problem);
        if (c.url) {
            // Must be an ASSERT, since the next line reads through the result. It ends the whole
            // test, and later rows are not run.
            ASSERT_TRUE(address) << problem;
            EXPECT_EQ(address->url(), c.url);
            EXPECT_TRUE(problem.empty());
        } else {
            EXPECT_FALSE(address);
            // The message names what was typed, whole.
            EXPECT_NE(problem.find(c.text), std::string::npos) << problem;
        }
    }
}

TEST(NetworkAddress, AListenerMayLeaveThePortToTheSystem)
{
    std::string problem;
    // The last argument permits port 0, by which a listener asks the system for a free port. Left
    // out, as in the final check, the same text is refused, because a connection needs a real
    // port.
    const auto any = parseHostAndPort("127.0.0.1:0", problem, true);
    ASSERT_TRUE(any) << problem;
    EXPECT_EQ(any->port, 0);
    EXPECT_FALSE(parseHostAndPort("127.0.0.1:0", problem));
}

} // namespace
} // namespace talvero
