#pragma once

#include "engine/async/task.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Mosskit {

// A tab that could not be fetched: no reply, an HTTP error status or the time-out.
class SheetDownloadError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns a spreadsheet tab into rows: download as tab-separated text, convert to a JSON list of
// objects keyed by the header row, optionally cache both texts, parse into records. Rows are plain
// records declared with ENGINE_JSON_RECORD. Everything runs on the main thread; a download is a
// web request polled by the frame loop, so frames go on while it runs.
class GoogleSheetHelper final {
public:
    static constexpr double kDefaultTimeoutSeconds = 30.0;

    // The spreadsheet service's address, without a trailing "/"; "https://docs.google.com" unless set.
    static const std::string& BaseAddress();
    static void SetBaseAddress(std::string address);
    // Bound of one download, in seconds of the engine's real-time clock. A value that is not a
    // positive number is refused with an error line; the previous bound stays.
    static double TimeoutSeconds();
    static void SetTimeoutSeconds(double seconds);

    // BaseAddress() + "/spreadsheets/d/" + sheetId + "/export?gid=" + gridId + "&format=tsv".
    static std::string ExportAddress(std::string_view sheetId, std::string_view gridId);

    // Downloads, caches the tab text at `tsvCachePath` and the JSON at `jsonCachePath` (an empty path
    // writes the text to the information log instead), and parses the rows. Faults with
    // SheetDownloadError when the download fails, and with the conversion's or the cache's error.
    template <class T>
    static engine::Task<std::vector<T>> GetConfig(std::string sheetId, std::string gridId,
                                                  std::string tsvCachePath = {}, std::string jsonCachePath = {});
    // The tab as tab-separated text; faults with SheetDownloadError when the download fails.
    static engine::Task<std::string> GetSheetTSVText(std::string sheetId, std::string gridId);

    // Lines split at "\r\n", "\r" or "\n" (a line ending at the very end closes the last line and
    // starts none); cells split at tabs, never trimmed or unquoted. The first line is the header;
    // each later line gives one object with a string member per header column whose cell is not
    // empty (a line shorter than the header has empty cells at its end). Compact JSON, members in
    // header order. Throws std::invalid_argument when one line fills a header text twice.
    static std::string ConvertTSVTextToJsonListObject(std::string_view tsvText);

    // Rows of T from the converted JSON: each cell text becomes the field's type (whole number,
    // number, true/false ignoring case, text); columns without a field are ignored and fields
    // without a cell keep their defaults. Throws std::invalid_argument for JSON that is not a list
    // of objects and for a cell that does not read as its field's type, a number beyond its field's
    // range included.
    template <class T>
    static std::vector<T> ParseJsonList(std::string_view json);

private:
    static engine::Task<std::string> LoadTextFromWeb(std::string url);
    // Empty path: the text goes to the information log. Otherwise the file under the data folder
    // gets the text as its whole content; throws std::runtime_error when it cannot be written.
    static void TryWriteTextToFile(std::string_view path, std::string_view text);
    // Hands each row of `json` to `readRow` as the JSON text of a record whose fields have the
    // kinds of `defaultRow` (the JSON of a default-constructed record); `readRow` fills a record
    // from it and gives back the record's JSON, which shows whether every number fitted its field.
    static void ReadRows(std::string_view json, std::string_view defaultRow,
                         const std::function<std::string(const std::string&)>& readRow);
};

template <class T>
engine::Task<std::vector<T>> GoogleSheetHelper::GetConfig(std::string sheetId, std::string gridId,
                                                          std::string tsvCachePath, std::string jsonCachePath) {
    const std::string tsv = co_await GetSheetTSVText(std::move(sheetId), std::move(gridId));
    TryWriteTextToFile(tsvCachePath, tsv);
    const std::string json = ConvertTSVTextToJsonListObject(tsv);
    TryWriteTextToFile(jsonCachePath, json);
    co_return ParseJsonList<T>(json);
}

template <class T>
std::vector<T> GoogleSheetHelper::ParseJsonList(std::string_view json) {
    std::vector<T> rows;
    ReadRows(json, ToJson(T{}), [&rows](const std::string& text) {
        T row{};
        FromJson(text, row);
        std::string kept = ToJson(row);
        rows.push_back(std::move(row));
        return kept;
    });
    return rows;
}

}  // namespace Mosskit
