/*
 * Runs SoundManager against a mixer and audio sources and checks what reaches them: decibel
 * levels, channel choice, fades, pitch and log lines. Activating the manager's object creates the
 * channels, one for music and then ten for effects, and the tests find them by that index.
 * Settings go in through setters, which raise events and mark the data changed, or through
 * SetData, which does neither. Timed tests count frames of 1/60 s, so 30 steps are half a second.
 */
#include "framework/audio/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "framework/audio/sound_so.h"
#include "framework/audio/sound_wrapper.h"
#include "tests/support/scripted_random.h"
#include "tests/support/world_fixture.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioSource;
using Mosskit::SoundManager;
using Mosskit::SoundSO;

class SoundManagerTest : public testing_support::WorldFixture {
protected:
    SoundManagerTest() {
        mixer->ExposeVolume("MusicVolume", musicGroup);
        mixer->ExposeVolume("SFXVolume", sfxGroup);
        // Settings are read when the manager wakes, so they go in while its object is inactive.
        auto* object = engine::GameObject::Create("Sound");
        object->SetActive(false);
        manager = object->AddComponent<SoundManager>();
        manager->_audioMixer = mixer;
        manager->_musicMixerGroup = musicGroup;
        manager->_sfxMixerGroup = sfxGroup;
        object->SetActive(true);
    }

    // Starts from 999, far outside the manager's -80 to 0 dB, so a failed read can't pass for a
    // real level.
    float Decibels(const char* parameter) const {
        float decibels = 999.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, decibels));
        return decibels;
    }
    // The tests rely on components coming back in the order they were added: index 0 is music, 1
    // to 10 are effects.
    std::vector<AudioSource*> Channels() const { return manager->gameObject()->GetComponents<AudioSource>(); }
    AudioSource* Music() const { return Channels()[0]; }

    // Declared ahead of the groups because their initialisers call it; members are ready before
    // the constructor body uses them.
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>("Main");
    std::shared_ptr<engine::AudioMixerGroup> musicGroup = mixer->AddGroup("Music");
    std::shared_ptr<engine::AudioMixerGroup> sfxGroup = mixer->AddGroup("SFX");
    std::shared_ptr<AudioClip> song = std::make_shared<AudioClip>("Song", 120.0f);
    std::shared_ptr<AudioClip> otherSong = std::make_shared<AudioClip>("OtherSong", 120.0f);
    std::shared_ptr<AudioClip> blip = std::make_shared<AudioClip>("Blip", 0.5f);
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, WakeAddsOneMusicAndTenEffectChannelsOnTheirGroups) {
    const auto channels = Channels();
    ASSERT_EQ(channels.size(), 11u);
    EXPECT_EQ(channels[0]->outputAudioMixerGroup, musicGroup);
    for (size_t i = 1; i < channels.size(); ++i) EXPECT_EQ(channels[i]->outputAudioMixerGroup, sfxGroup);
    for (auto* channel : channels) EXPECT_FALSE(channel->playOnAwake);
    EXPECT_EQ(SoundManager::I(), manager);
}

TEST_F(SoundManagerTest, LoadedSettingsMapToDecibelsWithAFloorOfMinus80) {
    // The level is 20 * log10(volume) after clamping the volume into 0.0001 to 1; the floor gives
    // 20 * -4 = -80.
    struct Case {
        const char* why;
        std::string data;
        float musicDb;
        float sfxDb;
    } cases[] = {
        {"the empty text: both on at full volume", "", 0.0f, 0.0f},
        {"volume 0 hits the 0.0001 floor, exactly -80 dB", R"({"musicVolume":0.0,"sfxVolume":0.0})", -80.0f, -80.0f},
        {"switched off is the floor whatever the volume", R"({"musicStatus":false,"sfxStatus":false})", -80.0f, -80.0f},
        {"above 1 is clamped to 0 dB", R"({"musicVolume":1.5,"sfxVolume":0.5})", 0.0f, -6.0206f},
        {"below the floor is raised to it", R"({"musicVolume":0.00001,"sfxVolume":-3.0})", -80.0f, -80.0f},
    };
    // One manager takes the rows in turn, so the fourth passes only if the status fields it omits
    // go back to true after the third switched them off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        manager->SetData(c.data);
        EXPECT_EQ(Decibels("MusicVolume"), c.musicDb);
        // 20 * log10(0.5) = -6.0206; float log10 and product round in the last digits.
        EXPECT_NEAR(Decibels("SFXVolume"), c.sfxDb, 1e-4f);
    }
    // Clamping happens on the way to the mixer; the stored 1.5 is saved again unchanged.
    manager->SetData(R"({"musicVolume":1.5})");
    EXPECT_EQ(manager->MusicVolume(), 1.5f);  // stored as given
    EXPECT_EQ(manager->GetData(), R"({"musicStatus":true,"sfxStatus":true,"musicVolume":1.5,"sfxVolume":1.0})");
}

TEST_F(SoundManagerTest, SettersStoreApplyRaiseThenMarkChanged) {
    std::vector<std::string> trace;
    // Reads the manager and the mixer while the event is running, which shows the order inside a
    // setter: value stored, mixer updated, event raised, changed flag set last. The first letter
    // of the name selects the music or the effects volume.
    auto note = [&](const char* what, const std::string& value, const char* parameter) {
        trace.push_back(fmt::format("{0} {1} stored={2} db={3} changed={4}", what, value,
                                    what[0] == 'm' ? manager->MusicVolume() : manager->SFXVolume(), Decibels(parameter),
                                    manager->DataChanged()));
    };
    SoundManager::OnMusicVolumeChanged.Add([&](float v) { note("musicVolume", fmt::format("{0}", v), "MusicVolume"); });
    SoundManager::OnMusicStatusChanged.Add([&](bool v) { note("musicStatus", fmt::format("{0}", v), "MusicVolume"); });
    SoundManager::OnSfxVolumeChanged.Add([&](float v) { note("sfxVolume", fmt::format("{0}", v), "SFXVolume"); });
    SoundManager::OnSfxStatusChanged.Add([&](bool v) { note("sfxStatus", fmt::format("{0}", v), "SFXVolume"); });

    manager->SetMusicVolume(0.0f);
    EXPECT_TRUE(manager->DataChanged());
    manager->SetDataChanged(false);
    manager->SetMusicStatus(true);  // already true: nothing at all
    manager->SetMusicVolume(0.0f);
    EXPECT_FALSE(manager->DataChanged());
    manager->SetSFXStatus(false);
    // Cleared so that the next entry can show the flag still unset during its event.
    manager->SetDataChanged(false);
    manager->SetSFXVolume(0.5f);

    EXPECT_EQ(trace, (std::vector<std::string>{
                         "musicVolume 0 stored=0 db=-80 changed=false", "sfxStatus false stored=1 db=-80 changed=false",
                         "sfxVolume 0.5 stored=0.5 db=-80 changed=false",  // still off: the floor
                     }));
    EXPECT_TRUE(manager->DataChanged());
}

TEST_F(SoundManagerTest, SwitchingMusicOffOnlyLowersItsGroup) {
    manager->PlayMusic(song);
    manager->SetMusicStatus(false);
    Step();
    // Switching off works through the mixer level, so the source plays on unheard and the effects
    // group keeps its level.
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(Decibels("MusicVolume"), -80.0f);
    EXPECT_EQ(Decibels("SFXVolume"), 0.0f);
}

TEST_F(SoundManagerTest, SetDataRaisesNoEventAndLeavesTheFlag) {
    int events = 0;
    SoundManager::OnMusicStatusChanged.Add([&](bool) { ++events; });
    SoundManager::OnMusicVolumeChanged.Add([&](float) { ++events; });
    // Status goes from true to false and volume from 1 to 0.25, changes that would raise two
    // events if made through the setters.
    manager->SetData(R"({"musicStatus":false,"musicVolume":0.25})");
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(manager->DataChanged());
    EXPECT_FALSE(manager->MusicStatus());
    EXPECT_EQ(manager->MusicVolume(), 0.25f);
    EXPECT_TRUE(manager->SFXStatus());  // missing fields keep their defaults
    EXPECT_EQ(manager->SaveKey(), "SoundManager");
}

TEST_F(SoundManagerTest, MixerIsAppliedOnTheSecondFrame) {
    // 5 dB is above anything the manager writes, so reading it back after one frame proves that
    // the manager has not touched the mixer yet.
    mixer->SetFloat("MusicVolume", 5.0f);
    mixer->SetFloat("SFXVolume", 5.0f);
    Step();  // the first frame: Start waits one more
    EXPECT_EQ(Decibels("MusicVolume"), 5.0f);
    Step();
    EXPECT_EQ(Decibels("MusicVolume"), 0.0f);
    EXPECT_EQ(Decibels("SFXVolume"), 0.0f);
}

TEST_F(SoundManagerTest, FadesRunOnUnscaledTimeWhileTheGameIsPaused) {
    // Scaled time stands still from here, so a fade driven by it would not move. The 0.5 s fade-in
    // below, the last argument, takes 30 frames and is halfway after 15.
    engine::Time::SetTimeScale(0.0f);
    manager->PlayMusic(song, true, 1.0f, 1.0f, false, false, 0.5f);
    EXPECT_EQ(Music()->Volume(), 0.0f);
    Step(15);
    EXPECT_NEAR(Music()->Volume(), 0.5f, 1e-5f);  // linear; float time steps
    Step(15);
    EXPECT_EQ(Music()->Volume(), 1.0f);

    manager->StopMusic(0.5f);
    // At frame 29 of 30 a little volume is left; the last frame brings it to zero and stops the
    // source.
    Step(29);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_GT(Music()->Volume(), 0.0f);
    Step();
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(Music()->Volume(), 0.0f);
}

TEST_F(SoundManagerTest, PlayAfterAFadingStopPlaysOnAtFullVolume) {
    manager->PlayMusic(song);
    manager->StopMusic(0.5f);
    Step(5);
    // Playing has to cancel the pending stop: 25 frames of the fade were left, and had it run on
    // during the next 60 it would have silenced and stopped the new song.
    manager->PlayMusic(otherSong);
    Step(60);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(Music()->clip, otherSong);
    EXPECT_EQ(Music()->Volume(), 1.0f);
}

TEST_F(SoundManagerTest, PlayOrStopEndsAFadeInStillRunning) {
    // A 2 s fade lasts 120 frames, so the checks at frame 65 fall inside it, where a fade left
    // running would still be moving the volume.
    manager->PlayMusic(song, true, 1.0f, 1.0f, false, false, 2.0f);
    Step(5);
    manager->PlayMusic(otherSong, true, 0.3f);
    Step(60);
    EXPECT_EQ(Music()->Volume(), 0.3f);

    manager->PlayMusic(song, true, 1.0f, 1.0f, false, false, 2.0f);
    Step(5);
    manager->StopMusic();
    // A stop without a fade leaves the volume where the fade-in had brought it.
    const float left = Music()->Volume();
    Step(60);
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(Music()->Volume(), left);
}

TEST_F(SoundManagerTest, EleventhEffectInAFrameIsDropped) {
    const auto channels = Channels();
    // No frame passes between the calls, so started channels stay busy and the search moves on to
    // the next free one in index order.
    for (size_t i = 1; i <= 10; ++i) EXPECT_EQ(manager->PlaySFX(blip), channels[i]);
    EXPECT_EQ(manager->PlaySFX(blip), nullptr);
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].message, "[Sound] Cannot get audioSource");
    EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Info);

    Step(30);  // the blips have ended: the first channel is free again
    EXPECT_EQ(manager->PlaySFX(blip), channels[1]);
}

TEST_F(SoundManagerTest, AssetFormsScaleVolumeAndDrawTheRandomPitch) {
    auto script = std::make_unique<testing_support::ScriptedRandom>();
    // Taken before SetSource receives the unique_ptr, because script is empty after the move and
    // the draws are still to be read.
    auto* random = script.get();
    random->QueueFloat(0.9f);
    random->QueueFloat(1.1f);
    engine::Random::SetSource(std::move(script));
    SoundSO shot;
    shot.clip = blip;
    shot.volume = 0.8f;
    shot.randomPitch = true;
    shot.minRandomPitch = 0.9f;
    shot.maxRandomPitch = 1.1f;

    // Volume is the asset's times the caller's, 0.8 * 0.5 = 0.4; pitch is the drawn value times
    // the caller's 2, so 1.8 and then 2.2.
    AudioSource* low = manager->PlaySFX(shot, false, 0.5f, 2.0f);
    AudioSource* high = manager->PlaySFX(shot, false, 0.5f, 2.0f);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    EXPECT_FLOAT_EQ(low->Pitch(), 1.8f);
    EXPECT_FLOAT_EQ(high->Pitch(), 2.2f);
    EXPECT_FLOAT_EQ(low->Volume(), 0.4f);
    ASSERT_EQ(random->Draws().size(), 2u);
    EXPECT_EQ(random->Draws()[0].min, 0.9f);
    EXPECT_EQ(random->Draws()[0].max, 1.1f);

    shot.randomPitch = false;
    shot.pitch = 1.25f;
    EXPECT_EQ(manager->PlaySFX(shot, false, 1.0f, 2.0f)->Pitch(), 2.5f);
    EXPECT_EQ(random->Draws().size(), 2u);  // a fixed pitch draws nothing
}

TEST_F(SoundManagerTest, ResourceFormsLoadByPath) {
    auto click = std::make_shared<SoundSO>();
    click->clip = blip;
    engine::Resources::RegisterAsset<SoundSO>("Sounds/Click", click);
    engine::Resources::RegisterAsset<AudioClip>("Music/Song", song);

    // The SO forms load a SoundSO and the others a bare AudioClip, so an asset has to be
    // registered under the matching type as well as the path.
    EXPECT_EQ(manager->PlaySFXResourceSO("Sounds/Click")->clip, blip);
    manager->PlayMusicResource("Music/Song");
    EXPECT_EQ(Music()->clip, song);
    EXPECT_TRUE(Music()->loop);

    EXPECT_EQ(manager->PlaySFXResource("Sounds/Missing"), nullptr);
    manager->PlayMusicResourceSO("Music/Missing");
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"[Sound] Cannot load audio clip Sounds/Missing",
                                        "[Sound] Cannot load sound Music/Missing"}));
}

TEST_F(SoundManagerTest, ClearStoppedSoundDropsClipsOfIdleChannels) {
    manager->PlayMusic(song);
    AudioSource* effect = manager->PlaySFX(blip);
    // 30 frames cover the blip's 0.5 s, while the 120 s song plays on and so keeps its clip.
    Step(30);
    manager->ClearStoppedSound();
    EXPECT_EQ(Music()->clip, song);
    EXPECT_EQ(effect->clip, nullptr);
}

TEST_F(SoundManagerTest, WrapperPlaysItsAssetWithItsOwnSettings) {
    auto click = std::make_shared<SoundSO>();
    click->clip = blip;
    auto* object = engine::GameObject::Create("Button");
    // Autoplay fires on activation, so the asset and settings have to be in place before it.
    object->SetActive(false);
    auto* wrapper = object->AddComponent<Mosskit::SoundWrapper>();
    wrapper->_soundSO = click;
    wrapper->isSFX = true;
    wrapper->autoPlayAtEnable = true;
    wrapper->volumeScale = 0.5f;
    object->SetActive(true);
    EXPECT_TRUE(Channels()[1]->IsPlaying());
    EXPECT_EQ(Channels()[1]->Volume(), 0.5f);

    // isSFX is read when Play runs, so the same wrapper can move from the effect channels to the
    // music channel.
    wrapper->isSFX = false;
    wrapper->loop = true;
    wrapper->Play();
    EXPECT_EQ(Music()->clip, blip);
    EXPECT_TRUE(Music()->loop);
    EXPECT_EQ(wrapper->SoundSO(), click);
}

}  // namespace
