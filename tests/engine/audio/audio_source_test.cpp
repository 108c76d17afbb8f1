/*
 * Plays a one-second clip through AudioSource and counts frames to see when it ends. Source()
 * spawns a speaker with that clip, the tests start it with Play or by enabling it, and Step moves
 * the playback position on. Position follows unscaled time multiplied by the size of the pitch,
 * wraps when looping, and returns to 0 when the clip ends. One-shots run beside the source's own
 * clip and also count as playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "tests/support/world_fixture.h"

#include <memory>

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioSourceTest : public testing_support::WorldFixture {
protected:
    // One second of sound; frames of 1/60 s land on its end exactly.
    std::shared_ptr<AudioClip> second = std::make_shared<AudioClip>("Second", 1.0f);

    // The clip is assigned after the spawn, so the source is enabled without one and stays silent
    // until a test calls Play.
    AudioSource* Source() {
        auto* source = Spawn<AudioSource>("Speaker");
        source->clip = second;
        return source;
    }
};

TEST_F(AudioSourceTest, ClipEndsOnUnscaledTimeEvenWhenTheGameIsPaused) {
    auto* source = Source();
    engine::Time::SetTimeScale(0.0f);
    source->Play();

    // 59 of the 60 frames give about 0.983 s, just short of the end; one more finishes the clip.
    Step(59);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, PitchSetsTheSpeedOfPlayback) {
    struct Case {
        const char* why;
        float pitch;
        int framesToEnd;
    } cases[] = {
        {"double speed ends in half the time", 2.0f, 30},
        {"half speed takes twice as long", 0.5f, 120},
        {"a negative pitch counts by its size", -2.0f, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto* source = Source();
        source->SetPitch(c.pitch);
        source->Play();
        // Pitch 2 covers the second in 0.5 s, which is 30 frames; stepping 29 and then 1 pins the
        // end to that very frame.
        Step(c.framesToEnd - 1);
        EXPECT_TRUE(source->IsPlaying());
        Step();
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, LoopingClipWrapsItsPosition) {
    auto* source = Source();
    source->loop = true;
    source->Play();
    Step(90);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);  // 90 float additions of 1/60
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayStartsOver) {
    auto* source = Source();
    source->Play();
    Step(30);
    source->Pause();
    const float held = source->Time();
    Step(60);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_EQ(source->Time(), held);

    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, VolumePitchAndTimeAreClamped) {
    auto* source = Source();
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->SetPitch(5.0f);
    EXPECT_EQ(source->Pitch(), 3.0f);
    source->SetTime(4.0f);
    EXPECT_EQ(source->Time(), 1.0f);
}

TEST_F(AudioSourceTest, OneShotsAreRecordedAndPlayUntilTheirClipEnds) {
    auto* source = Spawn<AudioSource>("Speaker");
    source->PlayOneShot(second, 0.25f);
    ASSERT_EQ(source->OneShots().size(), 1u);
    EXPECT_EQ(source->OneShots()[0].clip, second);
    EXPECT_EQ(source->OneShots()[0].volumeScale, 0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip, nullptr);  // the source's own clip is not touched

    Step(60);
    EXPECT_FALSE(source->IsPlaying());

    // A null clip is logged and not recorded. The size stays 1 because the earlier one-shot
    // remains in the list after it has ended.
    source->PlayOneShot(nullptr);
    EXPECT_EQ(source->OneShots().size(), 1u);
    EXPECT_TRUE(log().Contains("PlayOneShot was called with a null AudioClip."));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtEnableAndDisableStops) {
    auto* object = engine::GameObject::Create("Speaker");
    // Inactive while the component is added, so the clip is in place before the source is first
    // enabled; on an active object the enable would come first and find no clip.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = second;
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());

    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutClipOrWhileDisabledWarnsAndStaysSilent) {
    auto* bare = Spawn<AudioSource>("Bare");
    bare->Play();
    EXPECT_FALSE(bare->IsPlaying());

    auto* disabled = Source();
    disabled->SetEnabled(false);
    disabled->Play();
    EXPECT_FALSE(disabled->IsPlaying());

    // Two entries in all: spawning without a clip adds no warning of its own.
    ASSERT_EQ(log().Entries().size(), 2u);
    EXPECT_EQ(log().Entries()[0].message, "Can not play an audio source without a clip");
    EXPECT_EQ(log().Entries()[0].context, "Bare");
    EXPECT_EQ(log().Entries()[1].message, "Can not play a disabled audio source");
    EXPECT_EQ(log().Entries()[1].level, engine::LogLevel::Warning);
}

}  // namespace
