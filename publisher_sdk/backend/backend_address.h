#pragma once

#include <string>
#include <string_view>

namespace Orvex::SDK {

// Whether `address` may be used for the backend or the internet probe: an https address, or plain
// http only to a loopback host (127.0.0.1, [::1], localhost), never with a user name or password
// in it. `reason` says why not; it never quotes the address, which may carry a password.
bool IsAllowedAddress(std::string_view address, std::string& reason);
// Whether `address` is a well-formed http or https address of a loopback host.
bool IsLoopbackAddress(std::string_view address);

}  // namespace Orvex::SDK
