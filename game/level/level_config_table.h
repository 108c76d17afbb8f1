#pragma once

#include <memory>
#include <string>

namespace Mosskit {
class TableFileLoader;
}

namespace Corvane {

class LevelConfig;

// Resource path of the level table asset.
inline constexpr const char* kLevelConfigPath = "Tables/LevelConfig";

// A level table from its tab export, "<content folder>/tables/levels.tsv". The column "sceneName"
// gives the rows; each setting of the table has a column named as its field without the leading
// "_": the loop pools list one name per line from the top, the special levels and the cycle length
// are read from the first line (an empty cycle length keeps the default). Lines past the last scene
// name only continue the pools. Null, with an error line, when the file cannot be read or the table
// it gives cannot be played.
std::shared_ptr<LevelConfig> LoadLevelConfig(const Mosskit::TableFileLoader& loader);

// Loads the level table from "<contentFolder>/tables/" and registers it with engine::Resources under
// kLevelConfigPath. A table that cannot be loaded is registered with no rows and the default
// settings, so every lookup gives no row. Returns whether it loaded.
bool LoadLevelConfigTable(const std::string& contentFolder);

}  // namespace Corvane
