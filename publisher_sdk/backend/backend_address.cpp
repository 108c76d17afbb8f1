/*
 * Splits an address by hand into scheme and host, then decides from those two whether it may be
 * used. Both public functions go through ParseAddress, which stops at the first rule broken, so
 * each check may rely on the ones before it. IsAllowedAddress hands the refusal text on to its
 * caller, while IsLoopbackAddress drops it and answers for http and https alike.
 */
#include "publisher_sdk/backend/backend_address.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Orvex::SDK {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, so the lambda takes each byte
    // as unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    return lower == "127.0.0.1" || lower == "[::1]" || lower == "localhost";
}

struct ParsedAddress {
    std::string scheme;  // lower case
    // A view into the text given to ParseAddress, valid only while that text lives.
    std::string_view host;
};

// The scheme and host of an http or https address; nullopt, with `reason`, for anything else.
std::optional<ParsedAddress> ParseAddress(std::string_view address, std::string& reason) {
    if (address.empty()) {
        reason = "the address is empty";
        return std::nullopt;
    }
    for (char c : address) {
        const auto code = static_cast<unsigned char>(c);
        if (code <= ' ' || code >= 127) {
            reason = "the address holds a space, a control or a non-ASCII character";
            return std::nullopt;
        }
    }
    const size_t schemeEnd = address.find("://");
    // Without "://" the scheme stays empty and is refused below, so schemeEnd + 3 is never
    // computed from npos.
    const std::string scheme = schemeEnd == std::string_view::npos ? "" : Lower(address.substr(0, schemeEnd));
    if (scheme != "https" && scheme != "http") {
        reason = "the address is neither https nor http";
        return std::nullopt;
    }
    const std::string_view rest = address.substr(schemeEnd + 3);
    // Cut before the '@' test, so an '@' in a path or query is not taken for a user name.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) {
        reason = "the address carries a user name or password";
        return std::nullopt;
    }
    std::string_view host = authority;
    std::string_view port;
    if (!host.empty() && host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string_view::npos) {
            reason = "the address has a malformed host";
            return std::nullopt;
        }
        // "[::1]:8080" gives the host "[::1]" and the port ":8080". The port keeps its colon so
        // that stray text after the bracket fails the port check.
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
    } else if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
        port = host.substr(colon);
        host = host.substr(0, colon);
    }
    if (host.empty()) {
        reason = "the address has no host";
        return std::nullopt;
    }
    if (!port.empty() && (port.size() < 2 || port.front() != ':' ||
                          !std::all_of(port.begin() + 1, port.end(), [](char c) { return c >= '0' && c <= '9'; }))) {
        reason = "the address has a malformed port";
        return std::nullopt;
    }
    return ParsedAddress{scheme, host};
}

}  // namespace

bool IsAllowedAddress(std::string_view address, std::string& reason) {
    const std::optional<ParsedAddress> parsed = ParseAddress(address, reason);
    if (!parsed) return false;
    if (parsed->scheme == "http" && !IsLoopbackHost(parsed->host)) {
        reason = "plain http is allowed only to a loopback address";
        return false;
    }
    return true;
}

bool IsLoopbackAddress(std::string_view address) {
    std::string reason;
    const std::optional<ParsedAddress> parsed = ParseAddress(address, reason);
    return parsed && IsLoopbackHost(parsed->host);
}

}  // namespace Orvex::SDK
