/*
 * Gathers the JSON records of the registered participants into one document, writes it to disk and
 * hands the records back on load. Save builds the document when something changed, lets SaveToFile
 * scramble it and swap it in, then clears the change flags and raises OnSave. The loads run the
 * other way: a file or a given text goes through ParseDocument, and Distribute passes each record
 * to its participant. The registry is static, so a participant has to be registered before a load
 * to receive its record and before a save to be in the document.
 */
#include "framework/save/save_manager.h"

#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/platform/application.h"
#include "engine/platform/base64.h"
#include "engine/platform/file_system.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/system_info.h"
#include "framework/core/logger.h"
#include "framework/save/path_utils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Mosskit {

engine::Event<const std::string&> SaveManager::OnSave;
std::vector<SaveManager::Participant> SaveManager::_saveDict;
// Initialised with this file, which every user of the manager links.
const engine::StaticReset SaveManager::_staticsReset([] {
    OnSave.Clear();
    _saveDict.clear();
});

namespace {

// Paths for FileSystem are relative to the data folder.
std::string SavePath(std::string_view name) { return fmt::format("{0}/{1}", PathUtils::SAVE_FOLDER_NAME, name); }

// The new save is written beside the old one first, so a failed write leaves both files as they were.
std::string NewSavePath() { return SavePath(SaveManager::SAVE_NAME) + ".new"; }

// Rethrows the stored exception to get at its type; anything not derived from std::exception gives
// a fixed text. The pointer must not be null, so callers pass std::current_exception() from inside
// a catch block.
std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

// The key is read once, here, and later saves and loads go by that copy. The registry keeps the
// bare pointer: a participant that is no engine object counts as live for as long as it is
// registered, so it must stay valid that long.
void SaveManager::RegisterSaveData(ISaveable* data) {
    if (data == nullptr) {
        Logger::LogError("SaveManager.RegisterSaveData: the participant is null");
        return;
    }
    Participant participant;
    participant.key = data->SaveKey();
    participant.saveable = data;
    if (auto* object = dynamic_cast<engine::Object*>(data)) {
        participant.object = engine::Ref<engine::Object>(object);
        participant.isObject = true;
    }
    // Replacing in place keeps the member order of the document. The entry of a destroyed
    // participant is still found here, so its successor takes over the same slot.
    auto existing = std::find_if(_saveDict.begin(), _saveDict.end(),
                                 [&](const Participant& entry) { return entry.key == participant.key; });
    if (existing != _saveDict.end()) {
        *existing = std::move(participant);
    } else {
        _saveDict.push_back(std::move(participant));
    }
}

bool SaveManager::Save(bool hasBackup) {
    // A snapshot: a participant's code may register others while it is called.
    const std::vector<Participant> participants = LiveParticipants();
    std::string document;
    try {
        const bool anyChanged = std::any_of(participants.begin(), participants.end(),
                                            [](const Participant& entry) { return entry.saveable->DataChanged(); });
        if (!anyChanged) return false;
        // ordered_json keeps insertion order, which is registration order. Each record goes in as
        // a text, not as a nested object: {"n":1} under the key a is stored as {"a":"{\"n\":1}"}.
        auto members = nlohmann::ordered_json::object();
        for (const Participant& entry : participants) members[entry.key] = entry.saveable->GetData();
        // -1 gives compact output. The replace handler turns invalid UTF-8 in a record into the
        // replacement character; the default handler would throw and fail the whole save.
        document = members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (...) {
        Logger::LogError(ExceptionText(std::current_exception()), this);
        return false;
    }

    const bool written = SaveToFile(document, hasBackup);
    if (written) {
        // Only now: a failed write keeps the changes pending, so the next save retries them.
        try {
            for (const Participant& entry : participants)
                if (entry.IsLive()) entry.saveable->SetDataChanged(false);
        } catch (...) {
            Logger::LogError(ExceptionText(std::current_exception()), this);
        }
    }
    try {
        OnSave.Invoke(document);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), this);
    }
    return written;
}

void SaveManager::Load(bool notification) {
    std::optional<FileDocument> file = LoadFromFile();
    Distribute(file ? std::optional<Document>(std::move(file->members)) : std::nullopt, notification);
}

std::optional<std::string> SaveManager::LoadWholeFile(bool notification) {
    std::optional<FileDocument> file = LoadFromFile();
    if (!file || !file->whole) return std::nullopt;
    Distribute(std::move(file->members), notification);
    return std::move(file->text);
}

void SaveManager::Load(std::optional<std::string> data, bool notification) {
    const std::string text = data.value_or("{}");
    std::optional<Document> document;
    if (!text.empty()) {
        try {
            // A failed parse leaves `document` unset, which Distribute treats like a document
            // without members. The text [1] is valid JSON but not an object, so it ends up there
            // too.
            document = ParseDocument(text);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
    }
    Distribute(document, notification);
}

// Checks the outer form only. The records are not parsed, so {"a":"oops"} passes, although
// DamagedRecord would report it for a live participant a.
bool SaveManager::IsDocument(std::string_view text) {
    try {
        ParseDocument(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void SaveManager::Start() { StartRoutine(AutoSave()); }

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOnInterrupt();
    } else {
        _needSaveInterupt = true;
    }
}

void SaveManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveOnInterrupt();
    } else {
        _needSaveInterupt = true;
    }
}

void SaveManager::OnApplicationQuit() { Save(true); }

// The interval is copied before the loop, while _autoSave is read again after each wait. Switching
// it off ends the routine at the next wake-up, and switching it on after that does not bring it
// back, since only Start launches it.
engine::Routine SaveManager::AutoSave() {
    if (!_autoSave) co_return;
    const float interval = _autoSaveInterval;
    for (;;) {
        co_await engine::RealSeconds(interval);
        if (!_autoSave) co_return;
        Save(true);
    }
}

void SaveManager::SaveOnInterrupt() {
    // One save per trip to the background: platforms report focus loss and pause for the same trip.
    if (!_needSaveInterupt) return;
    // Set again by a resume or a regained focus. Losing focus and then pausing gives one save: the
    // first call clears the flag and the second returns early.
    _needSaveInterupt = false;
    Save(true);
}

bool SaveManager::SaveToFile(std::string data, bool hasBackup) {
    try {
        SimpleEncrypt(data);
    } catch (const std::exception& e) {
        Logger::LogError(e.what(), this);
        return false;
    }
    const std::string mainPath = SavePath(SAVE_NAME);
    const std::string backupPath = SavePath(BACKUP_SAVE_NAME);
    const std::string newPath = NewSavePath();
    PathUtils::GetSaveFolderPath(true);
    // FileSystem logs the reason of each failure; the lines here say what it meant for the save.
    if (!engine::FileSystem::WriteAllText(newPath, data)) {
        Logger::LogError(fmt::format("Cannot write the save file \"{0}\"", newPath), this);
        return false;
    }
    // The old save becomes the backup by a rename that replaces the backup in one step, and the
    // new one takes its place the same way: at every moment one of the files holds a whole save.
    if (hasBackup && engine::FileSystem::Exists(mainPath)) {
        // A damaged main file must not push out a backup that may still be good. In that case the
        // backup step is skipped and the last rename replaces the damaged file.
        if (!ReadsBack(mainPath)) {
            Logger::LogWarning(fmt::format("The save file \"{0}\" does not read back; it is replaced and the "
                                           "backup is kept",
                                           mainPath),
                               this);
        } else if (!engine::FileSystem::Rename(mainPath, backupPath)) {
            Logger::LogError(fmt::format("Cannot move the save file \"{0}\" to \"{1}\"", mainPath, backupPath), this);
            return false;
        }
    }
    // If this fails after the backup step, the main name is empty but the backup holds the
    // previous save, which LoadFromFile then reads. Without `hasBackup` this rename replaces the
    // old save directly and an existing backup stays as it was.
    if (!engine::FileSystem::Rename(newPath, mainPath)) {
        Logger::LogError(fmt::format("Cannot move the save file \"{0}\" to \"{1}\"", newPath, mainPath), this);
        return false;
    }
    return true;
}

std::optional<SaveManager::FileDocument> SaveManager::LoadFromFile() {
    // A document with a damaged record still serves when no file reads back whole: the
    // participants whose records are sound keep them.
    std::optional<FileDocument> damaged;
    for (const std::string_view name : {SAVE_NAME, BACKUP_SAVE_NAME}) {
        const std::string path = SavePath(name);
        if (!engine::FileSystem::Exists(path)) continue;
        auto bytes = engine::FileSystem::ReadAllText(path);
        if (!bytes) {
            Logger::LogError(fmt::format("Cannot read the save file \"{0}\"", path), this);
            continue;
        }
        try {
            SimpleEncrypt(*bytes);
        } catch (const std::exception& e) {
            // Both files were scrambled with the same identifier: without it neither can be read.
            Logger::LogError(e.what(), this);
            return std::nullopt;
        }
        FileDocument document;
        try {
            document.members = ParseDocument(*bytes);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            continue;
        }
        document.text = std::move(*bytes);
        const std::optional<std::string> key = DamagedRecord(document.members);
        if (!key) return document;
        Logger::LogError(fmt::format("The save file \"{0}\" holds a damaged \"{1}\" record", path, *key), this);
        document.whole = false;
        // The first damaged document is the one kept, so the main save wins over the backup when
        // both are damaged.
        if (!damaged) damaged = std::move(document);
    }
    return damaged;
}

bool SaveManager::SaveToPlayerPrefs(std::string data) {
    try {
        SimpleEncrypt(data);
        engine::PlayerPrefs::SetString(SAVE_NAME, engine::Base64Encode(data));
        return true;
    } catch (const std::exception& e) {
        Logger::LogError(e.what());
        return false;
    }
}

std::optional<std::string> SaveManager::LoadFromPlayerPrefs() {
    try {
        const std::string text = engine::PlayerPrefs::GetString(SAVE_NAME);
        if (text.empty()) return std::nullopt;
        std::optional<std::string> bytes = engine::Base64Decode(text);
        if (!bytes) throw std::invalid_argument("The stored save data is not Base64 text");
        SimpleEncrypt(*bytes);
        return bytes;
    } catch (const std::exception& e) {
        Logger::LogError(e.what(), this);
        return std::nullopt;
    }
}

// XORs each byte with the repeating key, so the same call scrambles and unscrambles, and the
// length stays the same. With the key "AB" and the data "xyz", 'x' (0x78) ^ 'A' (0x41) gives 0x39,
// 'z' meets 'A' again, and a second pass turns 0x39 back into 0x78. Data reads back only under the
// identifier it was written with.
void SaveManager::SimpleEncrypt(std::string& data) {
    if (engine::Application::IsEditor()) return;
    const std::string key = engine::SystemInfo::DeviceUniqueIdentifier();
    // An empty key would also make the modulo below divide by zero.
    if (key.empty()) throw std::runtime_error("The device identifier is empty: the save data cannot be scrambled");
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
}

bool SaveManager::ReadsBack(const std::string& path) {
    auto bytes = engine::FileSystem::ReadAllText(path);
    if (!bytes) return false;
    try {
        SimpleEncrypt(*bytes);
        return !DamagedRecord(ParseDocument(*bytes));
    } catch (const std::exception&) {
        return false;
    }
}

// Works in two passes, so that every live participant has had SetData before the first
// OnAllDataLoaded runs. Both passes use one snapshot, and liveness is checked again before each
// participant's turn because the code of one may destroy another.
void SaveManager::Distribute(const std::optional<Document>& document, bool notification) {
    const std::vector<Participant> participants = LiveParticipants();
    for (const Participant& entry : participants) {
        if (!entry.IsLive()) continue;
        std::string text;
        if (document) {
            auto member = document->find(entry.key);
            if (member != document->end()) text = member->second;
        }
        LoadParticipant(entry, text);
    }
    if (!notification) return;
    for (const Participant& entry : participants)
        if (entry.IsLive()) NotifyParticipant(entry);
}

// A participant that throws sees SetData twice in one load: first with its record, then with the
// text that asks for its defaults. The exception ends here, so the participants after it still
// load.
void SaveManager::LoadParticipant(const Participant& participant, const std::string& text) {
    try {
        participant.saveable->SetData(text);
    } catch (...) {
        LogParticipantFailure(participant, "SetData");
        ResetParticipant(participant);
    }
}

void SaveManager::NotifyParticipant(const Participant& participant) {
    try {
        participant.saveable->OnAllDataLoaded();
        return;
    } catch (...) {
        LogParticipantFailure(participant, "OnAllDataLoaded");
    }
    // From its defaults, so that it too ends the load notified.
    ResetParticipant(participant);
    try {
        participant.saveable->OnAllDataLoaded();
    } catch (...) {
        LogParticipantFailure(participant, "OnAllDataLoaded");
    }
}

void SaveManager::ResetParticipant(const Participant& participant) {
    try {
        participant.saveable->SetData("");
    } catch (...) {
        LogParticipantFailure(participant, "SetData");
    }
}

// Reads the exception being handled through std::current_exception(), so it has to be called from
// inside a catch block.
void SaveManager::LogParticipantFailure(const Participant& participant, const char* step) {
    Logger::LogError(fmt::format("{0}.{1} failed: {2}; it starts from its defaults", participant.key, step,
                                 ExceptionText(std::current_exception())),
                     this);
}

// Returns copies, so callers can loop while a participant registers others, which may reallocate
// _saveDict. Destroyed entries are skipped but stay in the registry.
std::vector<SaveManager::Participant> SaveManager::LiveParticipants() {
    std::vector<Participant> live;
    live.reserve(_saveDict.size());
    for (const Participant& entry : _saveDict)
        if (entry.IsLive()) live.push_back(entry);
    return live;
}

// Records without a live participant and missing members do not count as damage. With exceptions
// off, text that cannot be parsed yields a discarded value, which is_object() rejects just as it
// rejects a record such as [1].
std::optional<std::string> SaveManager::DamagedRecord(const Document& document) {
    for (const Participant& entry : LiveParticipants()) {
        auto member = document.find(entry.key);
        if (member == document.end()) continue;
        const auto record = nlohmann::json::parse(member->second, nullptr, /*allow_exceptions*/ false);
        if (!record.is_object()) return entry.key;
    }
    return std::nullopt;
}

// Throws on malformed JSON, on a root that is not an object and on a member that is neither text
// nor null, so one bad member rejects the whole document. {"a":"{}","b":null} gives a single
// entry, a.
SaveManager::Document SaveManager::ParseDocument(std::string_view text) {
    const auto node = nlohmann::json::parse(text);
    if (!node.is_object()) throw std::runtime_error("the save document is not a JSON object");
    Document document;
    for (const auto& [key, value] : node.items()) {
        if (value.is_null()) continue;
        if (!value.is_string()) throw std::runtime_error(fmt::format("the save document's \"{0}\" is not a text", key));
        document.emplace(key, value.get<std::string>());
    }
    return document;
}

}  // namespace Mosskit
