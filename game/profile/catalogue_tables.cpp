/*
 * Loads the three catalogue tables from the content folder and publishes them as shared assets,
 * which the rest of the game finds by path.
 */
#include "game/profile/catalogue_tables.h"

#include "engine/content/resources.h"
#include "framework/tables/table_file_loader.h"
#include "game/profile/player_tank_color_config.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/player_tank_decal_config.h"

#include <memory>

namespace Corvane {
namespace {

template <class Table>
bool LoadAndRegister(const Mosskit::TableFileLoader& loader, const char* path) {
    auto table = std::make_shared<Table>();
    const bool loaded = loader.Load(*table, Table::kTableFile);
    // Registered whatever the load returned, so a lookup by path finds a table even when its file
    // was bad.
    engine::Resources::RegisterAsset<Table>(path, table);
    return loaded;
}

}  // namespace

bool LoadCatalogueTables(const std::string& contentFolder) {
    const Mosskit::TableFileLoader loader(contentFolder);
    // Each table loads on its own: one bad file does not keep the others out.
    const bool tanks = LoadAndRegister<PlayerTankConfig>(loader, kPlayerTankConfigPath);
    const bool colors = LoadAndRegister<PlayerTankColorConfig>(loader, kPlayerTankColorConfigPath);
    const bool decals = LoadAndRegister<PlayerTankDecalConfig>(loader, kPlayerTankDecalConfigPath);
    // The results are joined only here; chaining the loads themselves with && would skip the later
    // tables after a failure.
    return tanks && colors && decals;
}

}  // namespace Corvane
