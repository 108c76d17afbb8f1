#pragma once

namespace Corvane {

// Resource paths of the game's sound assets.
inline constexpr const char* kMusicSoundPath = "Sounds/BGM";
inline constexpr const char* kClickSoundPath = "Sounds/ButtonClick";
inline constexpr const char* kZoomInSoundPath = "Sounds/ZoomIn";
inline constexpr const char* kZoomOutSoundPath = "Sounds/ZoomOut";
inline constexpr const char* kTankShotSoundPath = "Sounds/TankShot";

// Registers the game's sound assets (each with its clip, under the same path) with Resources.
void RegisterGameAssets();

}  // namespace Corvane
