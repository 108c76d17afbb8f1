#include "framework/core/string_extension.h"

#include <charconv>
#include <locale.h>
#include <stdexcept>
#include <system_error>
#include <vector>
#include <wctype.h>

namespace Mosskit {
namespace {

// One character of a UTF-8 text: its bytes, and its code point when they are valid UTF-8.
struct Character {
    std::string_view bytes;
    std::optional<char32_t> code;
};

Character NextCharacter(std::string_view text, size_t at) {
    const Character invalid{text.substr(at, 1), std::nullopt};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {text.substr(at, 1), lead};
    size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;  // below this the sequence is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return invalid;
    }
    if (at + length > text.size()) return invalid;
    for (size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if ((byte & 0xC0) != 0x80) return invalid;
        code = (code << 6) | (byte & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return invalid;
    return {text.substr(at, length), code};
}

std::vector<Character> Characters(std::string_view text) {
    std::vector<Character> characters;
    for (size_t at = 0; at < text.size(); at += characters.back().bytes.size())
        characters.push_back(NextCharacter(text, at));
    return characters;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The C library's C.UTF-8 locale carries Unicode's case tables and does not depend on the device's
// language. Should it be missing, casing falls back to ASCII letters only.
locale_t CaseTables() {
    static const locale_t tables = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return tables;
}

bool IsLower(const Character& character) {
    if (!character.code) return false;
    const char32_t code = *character.code;
    if (locale_t tables = CaseTables()) return iswlower_l(static_cast<wint_t>(code), tables) != 0;
    return code >= U'a' && code <= U'z';
}

char32_t ToLower(char32_t code) {
    if (locale_t tables = CaseTables()) return static_cast<char32_t>(towlower_l(static_cast<wint_t>(code), tables));
    return code >= U'A' && code <= U'Z' ? code + (U'a' - U'A') : code;
}

char32_t ToUpper(char32_t code) {
    if (locale_t tables = CaseTables()) return static_cast<char32_t>(towupper_l(static_cast<wint_t>(code), tables));
    return code >= U'a' && code <= U'z' ? code - (U'a' - U'A') : code;
}

void AppendCased(std::string& out, const Character& character, char32_t (*map)(char32_t)) {
    if (character.code) {
        AppendUtf8(out, map(*character.code));
    } else {
        out += character.bytes;
    }
}

std::string MapCase(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (const Character& character : Characters(text)) AppendCased(result, character, map);
    return result;
}

}  // namespace

bool StringExtension::IsMatchWith(std::string_view text, std::string_view comparedString, EStringMatchType matchType) {
    switch (matchType) {
        case EStringMatchType::Exactly_IgnoreCase:
            return MapCase(text, ToUpper) == MapCase(comparedString, ToUpper);
        case EStringMatchType::Contains:
            return Contains(text, comparedString, false);
        case EStringMatchType::Contains_IgnoreCase:
            return Contains(text, comparedString, true);
        default:
            return text == comparedString;
    }
}

bool StringExtension::Contains(std::string_view text, std::string_view comparedString, bool ignoreCase) {
    if (!ignoreCase) return text.find(comparedString) != std::string_view::npos;
    return MapCase(text, ToLower).find(MapCase(comparedString, ToLower)) != std::string::npos;
}

std::string StringExtension::SplitCamelCase(std::string_view camelCaseString) {
    if (camelCaseString.empty()) return {};
    static constexpr Character kSpace{" ", U' '};
    const std::vector<Character> input = Characters(camelCaseString);
    // Two passes, each taking matches leftmost-first without overlap, as a regular-expression
    // replace does. First "(\P{Ll})(\P{Ll}\p{Ll})" -> "$1 $2": a word after a run of capitals.
    std::vector<Character> acronyms;
    for (size_t i = 0; i < input.size(); ++i) {
        acronyms.push_back(input[i]);
        if (i + 2 < input.size() && !IsLower(input[i]) && !IsLower(input[i + 1]) && IsLower(input[i + 2])) {
            acronyms.insert(acronyms.end(), {kSpace, input[i + 1], input[i + 2]});
            i += 2;
        }
    }
    // Then "(\p{Ll})(\P{Ll})" -> "$1 $2": a lower-case letter followed by anything else, spaces and
    // digits included.
    std::vector<Character> words;
    for (size_t i = 0; i < acronyms.size(); ++i) {
        words.push_back(acronyms[i]);
        if (i + 1 < acronyms.size() && IsLower(acronyms[i]) && !IsLower(acronyms[i + 1])) {
            words.insert(words.end(), {kSpace, acronyms[i + 1]});
            i += 1;
        }
    }
    std::string result;
    AppendCased(result, words.front(), ToUpper);
    for (size_t i = 1; i < words.size(); ++i) result += words[i].bytes;
    return result;
}

std::string StringExtension::CapitalizeFirstChar(std::optional<std::string_view> input) {
    if (!input) throw std::invalid_argument("Value cannot be null. (Parameter 'input')");
    if (input->empty()) throw std::out_of_range("Index was outside the bounds of the array.");
    const Character first = NextCharacter(*input, 0);
    std::string result;
    AppendCased(result, first, ToUpper);
    result += input->substr(first.bytes.size());
    return result;
}

float StringExtension::TryParseToFloat(std::string_view text) {
    // The invariant number format's white space: tab to carriage return, and space.
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return 0.0f;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    // from_chars reads a '-' but not a '+', and would also accept "inf" and "nan": take the sign
    // here and insist on a digit or a decimal point after it.
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return 0.0f;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return 0.0f;
    return negative ? -value : value;
}

}  // namespace Mosskit
