#pragma once

#include "engine/async/task.h"
#include "framework/core/logger.h"
#include "framework/tables/google_sheet_helper.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Mosskit {

// A table asset: the rows of one spreadsheet tab, in sheet order, of the record type T (declared
// with ENGINE_JSON_RECORD). The rows arrive with the content (the shipped table files) and are
// only read at run time; SyncRuntime can refresh them from the tab. Held by Resources as a shared
// asset; not copyable.
template <class T>
class GoogleSheetConfigSO {
public:
    GoogleSheetConfigSO() = default;
    virtual ~GoogleSheetConfigSO() = default;
    GoogleSheetConfigSO(const GoogleSheetConfigSO&) = delete;
    GoogleSheetConfigSO& operator=(const GoogleSheetConfigSO&) = delete;

    // The spreadsheet and the tab SyncRuntime reads.
    const std::string& SheetIdRuntime() const { return _sheetIdRuntime; }
    void SetSheetIdRuntime(std::string sheetId) { _sheetIdRuntime = std::move(sheetId); }
    const std::string& GridIdRuntime() const { return _gridIdRuntime; }
    void SetGridIdRuntime(std::string gridId) { _gridIdRuntime = std::move(gridId); }

    // Downloads the tab (both texts go to the information log), hands the rows to OnSyncedRuntime,
    // then calls `callback`; the task gives true. On a failed download or unreadable rows it logs
    // an error and gives false: the rows stay as they were and the callback is not called. A table
    // destroyed meanwhile is left alone (false).
    engine::Task<bool> SyncRuntime(std::function<void()> callback = {});

    // Replaces the rows; a derived table may complete them first (and throw to refuse them).
    virtual void OnSyncedRuntime(std::vector<T> googleSheetData) { _datas = std::move(googleSheetData); }

protected:
    std::vector<T> _datas;

private:
    std::string _sheetIdRuntime;
    std::string _gridIdRuntime;
    std::shared_ptr<char> _alive = std::make_shared<char>();  // a sync in flight checks it after its wait
};

template <class T>
engine::Task<bool> GoogleSheetConfigSO<T>::SyncRuntime(std::function<void()> callback) {
    const std::weak_ptr<char> alive = _alive;
    std::vector<T> rows;
    try {
        rows = co_await GoogleSheetHelper::GetConfig<T>(_sheetIdRuntime, _gridIdRuntime);
        if (alive.expired()) co_return false;
        OnSyncedRuntime(std::move(rows));
    } catch (const std::exception& error) {
        Logger::LogError(fmt::format("SyncRuntime failed: {0}", error.what()));
        co_return false;
    }
    if (callback) callback();
    co_return true;
}

}  // namespace Mosskit
