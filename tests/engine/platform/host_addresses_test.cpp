/*
 * Checks against the system's own resolver that a name lookup gives textual IPv4 addresses, with
 * loopback listed once, and that the machine's name is not empty.
 */
#include "engine/platform/host_addresses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <string>
#include <vector>

namespace {

TEST(HostAddressesTest, LocalhostResolvesToTheLoopbackAddressOnceAndNoOtherFamily) {
    const std::vector<std::string> addresses = engine::ResolveIPv4Addresses("localhost");

    EXPECT_EQ(std::count(addresses.begin(), addresses.end(), "127.0.0.1"), 1);
    for (const std::string& address : addresses) {
        in_addr parsed{};
        // inet_pton with AF_INET returns 1 for dotted IPv4 text and 0 for an IPv6 entry such as
        // ::1.
        EXPECT_EQ(::inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
    }
}

TEST(HostAddressesTest, TheDeviceHasAHostName) { EXPECT_FALSE(engine::LocalHostName().empty()); }

}  // namespace
