#pragma once

#include <string>
#include <vector>

namespace engine {

// The device's own host name, as the system reports it. Throws std::runtime_error when the system
// gives none.
std::string LocalHostName();

// The IPv4 addresses `hostName` resolves to, as dotted text, in resolver order, each once (the
// resolver's local tables first, then the network's name service, as the system is set up). Throws
// std::runtime_error with the resolver's reason when the name cannot be resolved.
std::vector<std::string> ResolveIPv4Addresses(const std::string& hostName);

}  // namespace engine
