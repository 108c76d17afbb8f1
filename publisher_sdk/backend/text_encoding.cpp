#include "publisher_sdk/backend/text_encoding.h"

#include "engine/platform/base64.h"

#include <stdexcept>

namespace Orvex::SDK {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 when there is none.
size_t SequenceLength(std::string_view text) {
    const auto c0 = static_cast<unsigned char>(text[0]);
    if (c0 < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // bounds of the second byte, which rule out overlongs and surrogates
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        length = 2;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        length = 3;
        if (c0 == 0xE0) low = 0xA0;
        if (c0 == 0xED) high = 0x9F;
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        length = 4;
        if (c0 == 0xF0) low = 0x90;
        if (c0 == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    const auto c1 = static_cast<unsigned char>(text[1]);
    if (c1 < low || c1 > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
    return length;
}

}  // namespace

std::string ToBase64Text(std::string_view text) { return engine::Base64Encode(Utf8Lossy(text)); }

std::string FromBase64Text(std::string_view base64) {
    std::optional<std::string> bytes = engine::Base64Decode(base64);
    if (!bytes) throw std::invalid_argument("The text is not valid base64");
    return Utf8Lossy(*bytes);
}

std::string Utf8Lossy(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const size_t length = SequenceLength(bytes);
        if (length == 0) {
            text += kReplacement;
            bytes.remove_prefix(1);
        } else {
            text.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::string ErrorText(const std::exception_ptr& error) {
    if (!error) return "Unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace Orvex::SDK
