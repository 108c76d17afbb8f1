#pragma once

#include <string>
#include <string_view>

namespace Corvane {

// The catalogue tables name their icons and materials as the spreadsheet does ("Paint_Desert");
// the game registers those assets with engine::Resources under these folders.
inline constexpr std::string_view kCatalogueIconFolder = "Icons/";
inline constexpr std::string_view kCatalogueMaterialFolder = "Materials/";

// The resource path of a spreadsheet name; an empty name leaves `path` as it was.
inline void ResolveCatalogueAssetPath(std::string& path, std::string_view folder, const std::string& name) {
    if (!name.empty()) path = std::string(folder) + name;
}

}  // namespace Corvane
