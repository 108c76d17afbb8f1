/*
 * Asks the system for the host name and for the addresses behind a name, copying the results into
 * strings so that callers never hold system-owned memory.
 */
#include "engine/platform/host_addresses.h"

#include <climits>
#include <fmt/format.h>

#include <algorithm>
#include <arpa/inet.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

std::string LocalHostName() {
    char name[HOST_NAME_MAX + 1] = {};
    // The size passed leaves the last zeroed byte untouched, so the name is terminated even when
    // gethostname() cuts it short.
    if (::gethostname(name, sizeof name - 1) != 0) throw std::runtime_error("The device has no host name");
    return name;
}

std::vector<std::string> ResolveIPv4Addresses(const std::string& hostName) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // One socket type, so each address comes once instead of once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(hostName.c_str(), nullptr, &hints, &found);
    if (status != 0)
        throw std::runtime_error(fmt::format("No such host is known: {0} ({1})", hostName, ::gai_strerror(status)));
    // Owns the list from here on, so it is freed also when adding to the vector throws.
    // getaddrinfo() hands out a list only on success, hence the status check first.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, &::freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || entry->ai_addr == nullptr) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) == nullptr) continue;
        // Keeps the first of equal addresses, and with it the resolver's order.
        if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.emplace_back(text);
    }
    return addresses;
}

}  // namespace engine
