#include "publisher_sdk/backend/access_token_mask.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Orvex::SDK {
namespace {

constexpr std::string_view kTokenMember = "accessToken";

// One past the closing quote of the string literal that opens at `open`; the text's end when it
// never closes.
size_t StringEnd(std::string_view text, size_t open) {
    size_t pos = open + 1;
    while (pos < text.size()) {
        if (text[pos] == '"') return pos + 1;
        pos += text[pos] == '\\' ? 2 : 1;
    }
    return text.size();
}

// Decoded by the same reader that takes the token out of the login reply, so both agree on names.
bool NamesTheToken(std::string_view literal) {
    const nlohmann::json name = nlohmann::json::parse(literal, nullptr, false);
    return name.is_string() && name.get_ref<const std::string&>() == kTokenMember;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string MaskAccessTokens(std::string_view json) {
    std::vector<char> open;   // the containers around the scan: '{' or '['
    bool expectName = false;  // inside an object, where a member name comes next
    bool maskValue = false;   // the member name just read is the token's: its value goes if a string
    std::string masked;
    masked.reserve(json.size());
    size_t copied = 0;
    for (size_t pos = 0; pos < json.size();) {
        const char c = json[pos];
        if (c == '"') {
            const size_t end = StringEnd(json, pos);
            if (expectName) {
                maskValue = NamesTheToken(json.substr(pos, end - pos));
                expectName = false;
            } else if (maskValue) {
                masked.append(json.substr(copied, pos - copied)).append("\"").append(kAccessTokenMask).append("\"");
                copied = end;
                maskValue = false;
            }
            pos = end;
            continue;
        }
        if (c == '{' || c == '[') {
            open.push_back(c);
            expectName = c == '{';
            maskValue = false;
        } else if (c == '}' || c == ']') {
            if (!open.empty()) open.pop_back();
            expectName = false;
            maskValue = false;
        } else if (c == ',') {
            expectName = !open.empty() && open.back() == '{';
            maskValue = false;
        } else if (c != ':' && !IsSpace(c)) {
            maskValue = false;  // a number, true, false or null: nothing to hide
        }
        ++pos;
    }
    masked.append(json.substr(copied));
    return masked;
}

}  // namespace Orvex::SDK
