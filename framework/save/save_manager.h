#pragma once

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/static_state.h"
#include "framework/core/singleton_mono.h"
#include "framework/save/isaveable.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mosskit {

// Keeps every participant's record in one save document: a compact JSON object whose members are
// the participants' keys, in registration order, each holding the participant's record JSON as a
// text. A save writes the document to "Save/<SAVE_NAME>" in the data folder, scrambled with the
// device identifier (plain in the editor), keeps the previous save as "Save/<BACKUP_SAVE_NAME>"
// and announces the document through OnSave. A component of the persistent scene: it saves every
// `_autoSaveInterval` seconds of real time, once per trip to the background and on quit.
class SaveManager final : public SingletonMono<SaveManager> {
public:
    static constexpr std::string_view SAVE_NAME = "buvioxhhxodekdogcdvjmkgckon";
    static constexpr std::string_view BACKUP_SAVE_NAME = "_bupbooawakgonvrorxmfwwenqxf";

    // Raised inside Save with the unscrambled document text after each collection, also when the
    // file could not be written (the receivers keep a second copy). An exception from a subscriber
    // is logged and ends the dispatch; Save's result does not change.
    static engine::Event<const std::string&> OnSave;

    bool _autoSave = true;
    float _autoSaveInterval = 5.0f;  // seconds of real time; read once, when the periodic save starts

    // Stores the participant under its SaveKey; a participant registered under that key before is
    // replaced and the key keeps its first position. A participant that is an engine object and is
    // destroyed drops out of saves and loads. Null is refused with an error.
    static void RegisterSaveData(ISaveable* data);

    // Writes the document when at least one participant changed. True when the file was written;
    // false when nothing changed, a participant could not give its record (nothing is written and
    // OnSave is not raised) or the file could not be written (logged; the changes stay pending so
    // the next save writes them). The change flags are cleared only after a successful write.
    // `hasBackup` keeps the previous save as the backup file.
    bool Save(bool hasBackup = true);
    // Loads from the save file, or from the backup when the save file is missing or does not read
    // back whole (it is not a document, or a participant's record in it is not a JSON object).
    // Without a file that reads back whole the first document found serves, each damaged record
    // handed to its participant as it is; without a document every participant starts from its
    // defaults.
    void Load(bool notification = true);
    // Loads from the save file, or from the backup, only when one of them reads back whole, and
    // returns the document text it loaded; nullopt, with nothing loaded, otherwise, so that the
    // caller may load a second copy of the document instead.
    std::optional<std::string> LoadWholeFile(bool notification = true);
    // Loads from a document text: nullopt counts as "{}", "" gives every participant its defaults
    // without a log line, a text that is not a document is logged and does the same. Each
    // participant gets its member's text, or "" when the member is missing or null. A participant
    // that throws while loading is logged and starts from its defaults; the others go on. With
    // `notification` every participant then gets OnAllDataLoaded.
    void Load(std::optional<std::string> data, bool notification = true);
    // A literal would otherwise convert to bool and pick the file overload.
    void Load(const char* data, bool notification = true) = delete;
    // Whether the text reads as a save document (an empty text does not).
    static bool IsDocument(std::string_view text);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    struct Participant {
        std::string key;
        ISaveable* saveable = nullptr;
        engine::Ref<engine::Object> object;  // set when the participant is an engine object
        bool isObject = false;

        bool IsLive() const { return !isObject || static_cast<bool>(object); }
    };
    // Member name -> record text; members that were null are left out.
    using Document = std::map<std::string, std::string>;
    // A document read from the save file or its backup.
    struct FileDocument {
        Document members;
        std::string text;   // unscrambled
        bool whole = true;  // every record in it reads back
    };

    engine::Routine AutoSave();
    void SaveOnInterrupt();
    bool SaveToFile(std::string data, bool hasBackup);
    std::optional<FileDocument> LoadFromFile();
    // The stored-preferences variant of the file steps: the scrambled bytes as Base64 text under
    // the stored-preference key SAVE_NAME. Nothing calls it.
    bool SaveToPlayerPrefs(std::string data);
    // The unscrambled document text; nullopt when the key is missing or empty, or (logged) when its
    // value cannot be read.
    std::optional<std::string> LoadFromPlayerPrefs();
    // Scrambles or unscrambles in place; throws std::runtime_error when the device identifier is
    // empty.
    void SimpleEncrypt(std::string& data);
    // Whether the file holds a document whose records all read back, so that it may become the
    // backup.
    bool ReadsBack(const std::string& path);
    void Distribute(const std::optional<Document>& document, bool notification);
    void LoadParticipant(const Participant& participant, const std::string& text);
    void NotifyParticipant(const Participant& participant);
    void ResetParticipant(const Participant& participant);
    void LogParticipantFailure(const Participant& participant, const char* step);
    static std::vector<Participant> LiveParticipants();
    static Document ParseDocument(std::string_view text);
    // The key of the first live participant whose record in the document is not a JSON object,
    // the form every record is saved in: its participant could not read it back.
    static std::optional<std::string> DamagedRecord(const Document& document);

    // Registered participants in first-registration order; lives for the process (reset with the
    // static state).
    static std::vector<Participant> _saveDict;
    static const engine::StaticReset _staticsReset;  // the registry and OnSave
    bool _needSaveInterupt = true;

    friend class SaveManagerPreferencesTest;
};

}  // namespace Mosskit
