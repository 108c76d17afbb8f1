#pragma once

namespace Corvane {

class PlayerTankConfig;
class PreviewManager;

// Folder of the shop's preview models: a row's model is this + its visualPath.
inline constexpr const char* kPlayerTankVisualFolder = "PlayerTankVisual/";
// The layer the preview's camera draws; the stage's models are put on it.
inline constexpr int kPreviewLayer = 13;

// Registers one preview model per row of the tank table with engine::Resources (for the current
// world), at kPlayerTankVisualFolder + the row's visualPath: a root carrying the TankVisual, with a
// "Hull" and a "Turret" that wear the paint and a "Decal" that wears the decal. Later rows are
// larger, as their level models are.
void RegisterPreviewTankTemplates(const PlayerTankConfig& table);

// Builds the preview stage into the scene being built: the object "PreviewManager" and its hidden
// root "PreviewStage", far below the levels, holding the model's "Pivot".
PreviewManager* BuildPreviewStage();

}  // namespace Corvane
