/*
 * Downloads a spreadsheet tab as tab-separated text, turns it into a JSON list of string-valued
 * objects and then gives each cell the kind of the record field it belongs to. The work has two
 * stages because the text stage knows no record type: ConvertTSVTextToJsonListObject leaves its
 * values as strings, and ReadRows later matches them against the JSON of a default record.
 * ReadRows also inspects the record read back, so a number that did not fit raises an error. The
 * address and the time-out are shared by all downloads, and failures travel as exceptions.
 */
#include "framework/tables/google_sheet_helper.h"

#include "engine/core/static_state.h"
#include "engine/platform/file_system.h"
#include "engine/platform/web_request.h"
#include "framework/core/logger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Mosskit {
namespace {

using Json = nlohmann::ordered_json;

struct Settings {
    std::string baseAddress = "https://docs.google.com";
    double timeoutSeconds = GoogleSheetHelper::kDefaultTimeoutSeconds;
};

// The reset assigns the defaults into the same object instead of replacing it, so a reference such
// as the one BaseAddress hands out stays valid.
Settings& GetSettings() {
    static Settings settings;
    static const engine::StaticReset reset([] { settings = Settings{}; });
    return settings;
}

// The views point into `text`, which must outlive them. "a\n\nb" keeps its empty middle line, and
// an empty text gives one empty line, so the converter can take lines.front() without a check.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the second half of "\r\n", which would otherwise count as an empty line of
        // its own.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A final line ending closes the last line; it does not open an empty one.
    if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
    return lines;
}

// Gives at least one cell, and empty cells keep their place: "a\t\tb" gives "a", "" and "b", so a
// cell's index matches its header column.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

[[noreturn]] void ThrowUnreadable(const std::string& column, const std::string& text) {
    throw std::invalid_argument(fmt::format("Could not convert \"{0}\" for the column {1}", text, column));
}

// A cell text as a JSON value of the kind `field` has; the invariant number forms only.
Json ConvertCell(const std::string& column, const std::string& text, const Json& field) {
    // from_chars accepts neither leading spaces nor a "+", so both go first.
    std::string_view number = TrimSpaces(text);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    const char* first = number.data();
    const char* last = number.data() + number.size();
    if (field.is_number_integer()) {
        int64_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // from_chars stops at the first character it cannot use, so `end` has to reach `last`:
        // "12.5" reads as 12 with ".5" left over and is refused, as is a number beyond int64_t.
        if (number.empty() || error != std::errc{} || end != last) ThrowUnreadable(column, text);
        return value;
    }
    if (field.is_number_float() || field.is_null()) {  // a float field holding NaN writes null
        // from_chars also reads "inf" and "nan", which no spreadsheet cell means as a number.
        if (number.find_first_not_of("0123456789.eE-+") != std::string_view::npos) ThrowUnreadable(column, text);
        double value = 0.0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (number.empty() || error != std::errc{} || end != last || !std::isfinite(value)) {
            ThrowUnreadable(column, text);
        }
        return value;
    }
    if (field.is_boolean()) {
        std::string lower(TrimSpaces(text));
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower == "true") return true;
        if (lower == "false") return false;
        ThrowUnreadable(column, text);
    }
    // Text is passed on untrimmed, unlike numbers and booleans.
    if (field.is_string()) return text;
    ThrowUnreadable(column, text);
}

// Whether a number field (`field` is its default) kept the number `typed`: the record's reader
// leaves a field as it was when the number is beyond the field's range, so the cell would silently
// read as the default. A whole-number field must give it back exactly; any other number field as
// the same float, which allows for a float field's rounding (a double field keeps it exactly).
bool NumberKept(const Json& field, const Json& typed, const Json& kept) {
    if (!kept.is_number()) return false;
    // For a 32-bit field with default 0, the cell "3000000000" comes back as 0, which differs from
    // the typed value, so the cell is refused.
    if (field.is_number_integer()) return kept == typed;
    return static_cast<float>(kept.get<double>()) == static_cast<float>(typed.get<double>());
}

}  // namespace

const std::string& GoogleSheetHelper::BaseAddress() { return GetSettings().baseAddress; }

// Trailing slashes are dropped because ExportAddress puts its own "/" after the address.
void GoogleSheetHelper::SetBaseAddress(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    GetSettings().baseAddress = std::move(address);
}

double GoogleSheetHelper::TimeoutSeconds() { return GetSettings().timeoutSeconds; }

void GoogleSheetHelper::SetTimeoutSeconds(double seconds) {
    // The negated comparison also refuses NaN, for which "greater than" is false; infinity needs
    // the second test.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        Logger::LogError(fmt::format("Sheet download time-out must be a positive number of seconds: {0}", seconds));
        return;
    }
    GetSettings().timeoutSeconds = seconds;
}

std::string GoogleSheetHelper::ExportAddress(std::string_view sheetId, std::string_view gridId) {
    return fmt::format("{0}/spreadsheets/d/{1}/export?gid={2}&format=tsv", BaseAddress(), sheetId, gridId);
}

engine::Task<std::string> GoogleSheetHelper::GetSheetTSVText(std::string sheetId, std::string gridId) {
    return LoadTextFromWeb(ExportAddress(sheetId, gridId));
}

engine::Task<std::string> GoogleSheetHelper::LoadTextFromWeb(std::string url) {
    engine::WebRequestSpec spec;
    // Copied rather than moved, because the error message after the wait still quotes the address.
    spec.url = url;
    spec.timeoutSeconds = TimeoutSeconds();
    const engine::WebRequestResult reply = co_await engine::WebRequests::SendAsync(std::move(spec));
    // An error page or an empty body of a failed request is never table text.
    if (reply.result != engine::WebRequestResult::kSuccess || reply.responseCode >= 400) {
        const std::string reason =
            reply.error.empty() ? fmt::format("HTTP status {0}", reply.responseCode) : reply.error;
        throw SheetDownloadError(fmt::format("Sheet download from {0} failed: {1}", url, reason));
    }
    co_return reply.text;
}

void GoogleSheetHelper::TryWriteTextToFile(std::string_view path, std::string_view text) {
    if (path.empty()) {
        Logger::Log(text);
        return;
    }
    if (!engine::FileSystem::WriteAllText(path, text)) {
        throw std::runtime_error(fmt::format("Could not write the file {0}", path));
    }
}

std::string GoogleSheetHelper::ConvertTSVTextToJsonListObject(std::string_view tsvText) {
    const std::vector<std::string_view> lines = SplitLines(tsvText);
    const std::vector<std::string_view> header = SplitCells(lines.front());
    Json rows = Json::array();
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = SplitCells(lines[i]);
        Json row = Json::object();
        for (size_t column = 0; column < header.size() && column < cells.size(); ++column) {
            // Skipped before the duplicate test, so a header text may repeat as long as no line
            // fills it twice. With the header "id\tname", the line "7\t" gives only {"id":"7"}.
            if (cells[column].empty()) continue;
            const std::string name(header[column]);
            if (row.contains(name)) {
                throw std::invalid_argument(
                    fmt::format("An item with the same key has already been added. Key: {0}", name));
            }
            row[name] = std::string(cells[column]);
        }
        // A blank line still adds an object, an empty one, which later becomes a record of
        // defaults.
        rows.push_back(std::move(row));
    }
    // Text that is not UTF-8 gets U+FFFD instead of failing the whole table.
    return rows.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void GoogleSheetHelper::ReadRows(std::string_view json, std::string_view defaultRow,
                                 const std::function<std::string(const std::string&)>& readRow) {
    // Without exceptions, broken text parses to a discarded value; that is not an array, so the
    // check below reports it as std::invalid_argument too.
    const Json rows = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions*/ false);
    const Json fields = Json::parse(defaultRow.begin(), defaultRow.end(), nullptr, /*allow_exceptions*/ false);
    if (!rows.is_array()) throw std::invalid_argument("Table JSON is not a list of objects");
    for (const Json& row : rows) {
        if (!row.is_object()) throw std::invalid_argument("Table JSON is not a list of objects");
        Json typed = Json::object();
        for (const auto& [name, value] : row.items()) {
            // Has to come before fields[name]: on a const JSON object, operator[] with an absent
            // key is undefined behaviour.
            if (!fields.is_object() || !fields.contains(name)) continue;
            typed[name] = value.is_string() ? ConvertCell(name, value.get<std::string>(), fields[name]) : value;
        }
        // ParseJsonList's callback has already stored the row when the numbers are checked below;
        // a throw discards its whole local list, so no partial table gets out.
        const std::string keptText = readRow(typed.dump(-1, ' ', false, Json::error_handler_t::replace));
        const Json kept = Json::parse(keptText, nullptr, /*allow_exceptions*/ false);
        for (const auto& [name, value] : typed.items()) {
            const Json& field = fields.at(name);
            const bool numberField = field.is_number() || field.is_null();  // a NaN float writes null
            if (!numberField || !value.is_number()) continue;
            if (kept.is_object() && kept.contains(name) && NumberKept(field, value, kept[name])) continue;
            // Taken from the untyped row, so the message quotes the cell as the sheet had it and
            // not the converted number.
            const Json& cell = row.at(name);
            ThrowUnreadable(name, cell.is_string() ? cell.get<std::string>() : cell.dump());
        }
    }
}

}  // namespace Mosskit
