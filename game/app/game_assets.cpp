#include "game/app/game_assets.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/resources.h"
#include "framework/audio/sound_so.h"

#include <memory>
#include <string>

namespace Corvane {
namespace {

struct SoundAsset {
    const char* path;
    float lengthSeconds;
    float volume;
};

// The clips' lengths, headless; volumes as mixed for the phone speaker.
constexpr SoundAsset kSounds[] = {
    {kMusicSoundPath, 96.0f, 0.6f},  {kClickSoundPath, 0.12f, 1.0f},   {kZoomInSoundPath, 0.35f, 0.8f},
    {kZoomOutSoundPath, 0.3f, 0.8f}, {kTankShotSoundPath, 0.9f, 1.0f},
};

}  // namespace

void RegisterGameAssets() {
    for (const SoundAsset& sound : kSounds) {
        auto clip = std::make_shared<engine::AudioClip>(sound.path, sound.lengthSeconds);
        engine::Resources::RegisterAsset<engine::AudioClip>(sound.path, clip);
        auto asset = std::make_shared<Mosskit::SoundSO>();
        asset->identifier = sound.path;
        asset->clip = clip;
        asset->volume = sound.volume;
        engine::Resources::RegisterAsset<Mosskit::SoundSO>(sound.path, asset);
    }
}

}  // namespace Corvane
