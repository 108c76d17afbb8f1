#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "framework/save/save_manager.h"
#include "game/profile/user_data.h"

#include <memory>
#include <string>

namespace testing_support {

// The game's save participants, each on an object of its own in the current world: the profile,
// the sound settings (with a mixer whose music and effects groups carry the exposed volumes) and
// the vibration switch, registered with the save manager in the game's order. Build it while the
// world exists; the world owns the objects.
struct SaveParticipants {
    SaveParticipants() {
        mixer->ExposeVolume(std::string(Mosskit::SoundManager::MUSIC_VOLUME_KEY), musicGroup);
        mixer->ExposeVolume(std::string(Mosskit::SoundManager::SFX_VOLUME_KEY), sfxGroup);

        profile = engine::GameObject::Create("UserData")->AddComponent<Corvane::UserData>();
        // The sound manager reads its mixer when it wakes, so it is set while the object is inactive.
        auto* soundObject = engine::GameObject::Create("SoundManager");
        soundObject->SetActive(false);
        sound = soundObject->AddComponent<Mosskit::SoundManager>();
        sound->_audioMixer = mixer;
        sound->_musicMixerGroup = musicGroup;
        sound->_sfxMixerGroup = sfxGroup;
        soundObject->SetActive(true);
        vibration = engine::GameObject::Create("VibrationManager")->AddComponent<Mosskit::VibrationManager>();

        Mosskit::SaveManager::RegisterSaveData(profile);
        Mosskit::SaveManager::RegisterSaveData(sound);
        Mosskit::SaveManager::RegisterSaveData(vibration);
    }

    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>("Main");
    std::shared_ptr<engine::AudioMixerGroup> musicGroup = mixer->AddGroup("Music");
    std::shared_ptr<engine::AudioMixerGroup> sfxGroup = mixer->AddGroup("SFX");
    Corvane::UserData* profile = nullptr;
    Mosskit::SoundManager* sound = nullptr;
    Mosskit::VibrationManager* vibration = nullptr;
};

}  // namespace testing_support
