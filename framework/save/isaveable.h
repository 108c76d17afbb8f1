#pragma once

#include <string>

namespace Mosskit {

// A participant of the save system: something with one record to keep in the save document,
// registered with SaveManager::RegisterSaveData. The manager calls it on the main thread only.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    // The participant's member name in the save document; fixed per type.
    virtual std::string SaveKey() const = 0;
    // True when the record changed since the last save. The participant sets it; the manager
    // clears it once the document holding the record has been written.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
    // The participant's record as a compact JSON object. May throw when there is no record to
    // give; the save then fails and writes nothing.
    virtual std::string GetData() = 0;
    // Replaces the record from its JSON text; "" means: start from the record's defaults.
    virtual void SetData(const std::string& data) = 0;
    // Called after every participant has received its data, in a load with notification.
    virtual void OnAllDataLoaded() = 0;
};

}  // namespace Mosskit
