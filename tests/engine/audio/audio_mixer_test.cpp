/*
 * Exercises the path from an exposed parameter name to the volume of a mixer group, in decibels,
 * and the ways the mixer refuses a request. SetFloat writes through to the group that ExposeVolume
 * tied to the name, and GetFloat reads it back. An unknown name yields a bare false, while the
 * other refusals here also log an error that names the mixer.
 */
#include "engine/audio/audio_mixer.h"

#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::AudioMixer;

TEST(AudioMixerTest, ExposedParameterDrivesItsGroupVolume) {
    AudioMixer mixer("Main");
    auto music = mixer.AddGroup("Music");
    ASSERT_TRUE(mixer.ExposeVolume("MusicVolume", music));

    // Starts away from the expected 0, so the check shows that GetFloat really wrote.
    float decibels = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", decibels));
    EXPECT_EQ(decibels, 0.0f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
    EXPECT_EQ(music->VolumeDecibels(), -80.0f);
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", decibels));
    EXPECT_EQ(decibels, -80.0f);
    EXPECT_EQ(mixer.FindGroup("Music"), music);
}

TEST(AudioMixerTest, UnknownNamesAndBadValuesAreRefused) {
    testing_support::LogCapture log;
    AudioMixer mixer("Main");
    auto music = mixer.AddGroup("Music");
    mixer.ExposeVolume("MusicVolume", music);
    AudioMixer other("Other");
    auto foreign = other.AddGroup("Foreign");

    float decibels = 7.0f;
    EXPECT_FALSE(mixer.SetFloat("Nope", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("Nope", decibels));
    EXPECT_EQ(decibels, 7.0f);
    EXPECT_TRUE(log.Entries().empty());  // an unknown name is only a false

    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(music->VolumeDecibels(), 0.0f);
    EXPECT_EQ(mixer.AddGroup("Music"), nullptr);
    EXPECT_FALSE(mixer.ExposeVolume("MusicVolume", music));
    EXPECT_FALSE(mixer.ExposeVolume("ForeignVolume", foreign));
    // The exact list shows that each of the four refusals logs one error, in call order, with
    // nothing else at error level.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"AudioMixer Main: parameter 'MusicVolume' cannot be set to nan",
                                        "AudioMixer Main: cannot add a group named 'Music'",
                                        "AudioMixer Main: cannot expose parameter 'MusicVolume'",
                                        "AudioMixer Main: cannot expose parameter 'ForeignVolume'"}));
}

}  // namespace
