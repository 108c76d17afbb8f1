/*
 * Writes a DateTime as text from a format pattern and reads ISO-like text back into one. A
 * one-letter format is first swapped for its custom pattern, so all output comes from
 * FormatCustom, which walks the pattern one run of equal letters at a time. A malformed pattern
 * raises FormatError, which ToString catches, logs and turns into an empty string. TryParse is a
 * separate left-to-right scanner: its helpers share one cursor and move it only when they match.
 */
#include "engine/core/log.h"
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

// Text forms of DateTime, in the invariant culture: custom and standard formats, and the parser for
// the sortable and round-trip forms.
namespace engine {
namespace {
// Indexed by the value of DayOfWeek, so Sunday must stay first.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Indexed by Month() - 1.
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// A tick is 100 nanoseconds, so a second has exactly seven decimal digits.
constexpr int kMaxFractionDigits = 7;

// A type of its own, so that ToString catches pattern errors alone; std::out_of_range is no
// runtime_error and would pass through.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The custom pattern of a one-letter standard format; nullopt for a letter that names none.
std::optional<std::string_view> StandardPattern(char letter) {
    // Text in single quotes inside these patterns is copied as it stands. F and U share a pattern
    // because ToString converts the value to UTC for U before formatting.
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return std::nullopt;
    }
}

// Needs pos inside the format; the result is at least 1, which keeps the loop in FormatCustom
// moving.
size_t RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return end - pos;
}

// minDigits fills the inner braces as the width: 7 with 2 gives "07", while 123 with 2 stays
// "123", since the width never cuts digits.
void AppendPadded(std::string& out, int64_t value, size_t minDigits) { out += fmt::format("{:0{}}", value, minDigits); }

// "+hh:mm" style offset text; `digits` 1 gives "+h", 2 "+hh", 3 or more "+hh:mm".
void AppendOffset(std::string& out, int64_t offsetTicks, size_t digits) {
    out += offsetTicks < 0 ? '-' : '+';
    // The sign is already written, so the split works on the absolute value: minus three and a
    // half hours is 210 minutes, which gives 3 and 30, so "-03:30".
    const int64_t minutes = std::llabs(offsetTicks) / TimeSpan::kTicksPerMinute;
    AppendPadded(out, minutes / 60, digits == 1 ? 1 : 2);
    if (digits >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

// Local time's offset from UTC for `value`; a UTC value has none.
int64_t OffsetOf(const DateTime& value) {
    // An Unspecified value gets the local offset here, because ToUniversalTime treats it as local
    // time.
    if (value.Kind() == DateTimeKind::Utc) return 0;
    return value.Ticks() - value.ToUniversalTime().Ticks();
}

std::string FormatCustom(const DateTime& value, std::string_view format) {
    std::string out;
    size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        // The number of pattern characters this step consumes. Specifiers take the whole run of
        // equal letters; the cases that handle one character, quoted text or an escape set it
        // anew.
        size_t count = RepeatCount(format, pos);
        switch (c) {
            case 'd':
                // One or two letters give the number, three the short name, four or more the full
                // name. The month case follows the same scheme.
                if (count <= 2)
                    AppendPadded(out, value.Day(), count);
                else
                    out += (count == 3 ? kDayAbbreviations : kDayNames)[static_cast<int>(value.DayOfWeek())];
                break;
            case 'M':
                if (count <= 2)
                    AppendPadded(out, value.Month(), count);
                else
                    out += (count == 3 ? kMonthAbbreviations : kMonthNames)[value.Month() - 1];
                break;
            case 'y':
                // For the year 2005, "y" gives 5, "yy" gives 05 and "yyyy" gives 2005.
                if (count <= 2)
                    AppendPadded(out, value.Year() % 100, count);
                else
                    AppendPadded(out, value.Year(), count);
                break;
            case 'h':
                // On the 12-hour clock, hours 0 and 12 both show as 12, and 13 shows as 1. Runs
                // longer than two letters are padded like two.
                AppendPadded(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min<size_t>(count, 2));
                break;
            case 'H':
                AppendPadded(out, value.Hour(), std::min<size_t>(count, 2));
                break;
            case 'm':
                AppendPadded(out, value.Minute(), std::min<size_t>(count, 2));
                break;
            case 's':
                AppendPadded(out, value.Second(), std::min<size_t>(count, 2));
                break;
            case 'f':
            case 'F': {
                if (count > kMaxFractionDigits) throw FormatError("too many fraction digits");
                int64_t fraction = value.Ticks() % TimeSpan::kTicksPerSecond;
                // Each division drops one low digit, so the fraction is cut and not rounded:
                // 1,234,567 ticks with "fff" are divided four times and leave 123.
                for (size_t i = count; i < kMaxFractionDigits; ++i) fraction /= 10;
                // Padding restores leading zeros: 50,000 ticks with "fff" become 5 and then "005".
                std::string digits = fmt::format("{:0{}}", fraction, count);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // With nothing to show, the separator before the fraction goes too.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const char* designator = value.Hour() < 12 ? "AM" : "PM";
                out += count == 1 ? std::string(1, designator[0]) : std::string(designator);
                break;
            }
            case 'g':
                out += "A.D.";
                break;
            case 'K':
                // Takes one letter at a time, so a run of K repeats the text. An Unspecified value
                // adds nothing.
                count = 1;
                if (value.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (value.Kind() == DateTimeKind::Local)
                    AppendOffset(out, OffsetOf(value), 3);
                break;
            case 'z':
                AppendOffset(out, OffsetOf(value), count);
                break;
            case ':':
            case '/':
                count = 1;
                out += c;
                break;
            case '\'':
            case '"': {
                size_t end = pos + 1;
                for (; end < format.size() && format[end] != c; ++end) {
                    if (format[end] == '\\') {
                        // A backslash as the last character leaves end at the format's size, so
                        // the check after the loop reports it as unterminated.
                        if (++end == format.size()) break;
                    }
                    out += format[end];
                }
                if (end >= format.size()) throw FormatError("unterminated quoted text");
                // Covers both quotes: 'T' consumes three characters.
                count = end - pos + 1;
                break;
            }
            case '%':
                // "%d" is the custom specifier d alone, not the standard format.
                if (pos + 1 >= format.size() || format[pos + 1] == '%') throw FormatError("lone '%'");
                // Formats just the one character after the percent sign, going straight to
                // FormatCustom so that the standard patterns are not consulted.
                out += FormatCustom(value, format.substr(pos + 1, 1));
                count = 2;
                break;
            case '\\':
                if (pos + 1 >= format.size()) throw FormatError("trailing '\\'");
                out += format[pos + 1];
                count = 2;
                break;
            default:
                count = 1;
                out += c;
                break;
        }
        pos += count;
    }
    return out;
}

// Parses digits at text[pos]; at least minDigits, at most maxDigits.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits) {
    // The cursor moves only on success. Reading stops at maxDigits, so "123" with a limit of 2
    // gives 12 and leaves the 3 for the next check to refuse. Callers ask for four digits at most,
    // which keeps the int from overflowing.
    size_t end = pos;
    int value = 0;
    while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9')
        value = value * 10 + (text[end++] - '0');
    if (end - pos < minDigits) return std::nullopt;
    pos = end;
    return value;
}

// Consumes the character only on a match, so it serves for optional parts as well as required
// ones.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string DateTime::ToString(std::string_view format) const {
    try {
        // An empty format means "G"; the next test then looks it up like any other single letter.
        if (format.empty()) format = "G";
        if (format.size() == 1) {
            const auto pattern = StandardPattern(format[0]);
            if (!pattern) throw FormatError("unknown standard format");
            // "U" is the full form of the UTC time; every other standard format shows the value as it is.
            return FormatCustom(format[0] == 'U' ? ToUniversalTime() : *this, *pattern);
        }
        return FormatCustom(*this, format);
    } catch (const FormatError& error) {
        Log::Error(fmt::format("DateTime.ToString: invalid format \"{}\": {}", format, error.what()));
        return {};
    }
}

// Accepts yyyy-M-d, optionally followed by 'T' or blanks and a time, and then by 'Z' or an offset.
// On false, result keeps its former value.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    size_t end = text.size();
    while (end > pos && IsBlank(text[end - 1])) --end;
    // Only the tail is cut, so pos still points at the first character that is not blank.
    text = text.substr(0, end);

    const auto year = ReadNumber(text, pos, 4, 4);
    if (!year || !Expect(text, pos, '-')) return false;
    const auto month = ReadNumber(text, pos, 1, 2);
    if (!month || !Expect(text, pos, '-')) return false;
    const auto day = ReadNumber(text, pos, 1, 2);
    if (!day) return false;

    int hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    std::optional<int64_t> offsetTicks;  // set by an explicit offset
    bool utc = false;
    // A date alone is complete and means midnight with an Unspecified kind.
    if (pos < text.size()) {
        if (text[pos] == 'T') {
            ++pos;
        } else if (IsBlank(text[pos])) {
            while (pos < text.size() && IsBlank(text[pos])) ++pos;
        } else {
            return false;
        }
        const auto h = ReadNumber(text, pos, 1, 2);
        if (!h || !Expect(text, pos, ':')) return false;
        const auto m = ReadNumber(text, pos, 1, 2);
        if (!m) return false;
        hour = *h;
        minute = *m;
        // Seconds are optional, and a fraction is looked for only after them; hours and minutes
        // must come together.
        if (Expect(text, pos, ':')) {
            const auto s = ReadNumber(text, pos, 1, 2);
            if (!s) return false;
            second = *s;
            if (Expect(text, pos, '.')) {
                // Digits past the seventh are below one tick and are dropped.
                size_t digits = 0;
                for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits)
                    if (digits < kMaxFractionDigits) fractionTicks = fractionTicks * 10 + (text[pos] - '0');
                if (digits == 0) return false;
                // Scales a short fraction up to ticks: ".5" is read as 5 and multiplied by ten six
                // times, giving 5,000,000.
                for (; digits < kMaxFractionDigits; ++digits) fractionTicks *= 10;
            }
        }
        if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
            ++pos;
            utc = true;
        } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            const bool negative = text[pos++] == '-';
            const auto offsetHours = ReadNumber(text, pos, 2, 2);
            if (!offsetHours) return false;
            int offsetMinutes = 0;
            const bool colon = Expect(text, pos, ':');
            // Takes "+hh", "+hhmm" and "+hh:mm". After a colon, or when any text is left, two
            // minute digits are required.
            if (colon || pos < text.size()) {
                const auto parsed = ReadNumber(text, pos, 2, 2);
                if (!parsed) return false;
                offsetMinutes = *parsed;
            }
            if (*offsetHours > 14 || offsetMinutes > 59) return false;
            const int64_t ticks = *offsetHours * TimeSpan::kTicksPerHour + offsetMinutes * TimeSpan::kTicksPerMinute;
            offsetTicks = negative ? -ticks : ticks;
        }
    }
    // Whatever the scanner did not consume makes the whole text invalid.
    if (pos != text.size()) return false;

    try {
        // The scanner checks digits, not ranges: month 13 or hour 24 is caught by the constructor,
        // whose exception becomes false below. The fraction is added as ticks because the
        // constructor takes nothing finer than milliseconds.
        DateTime parsed =
            DateTime(*year, *month, *day, hour, minute, second, 0, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified)
                .AddTicks(fractionTicks);
        // Subtracting the offset gives UTC, so 12:00+02:00 is 10:00 UTC, and the result is then
        // converted to Local. Text ending in 'Z' skips this and stays Utc.
        if (offsetTicks) parsed = DateTime(parsed.Ticks() - *offsetTicks, DateTimeKind::Utc).ToLocalTime();
        result = parsed;
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

}  // namespace engine
