#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An output of a mixer that sources route into. Its gain is in decibels: 0 dB leaves the sound as
// it is, -80 dB is silence. Owned by its mixer, shared with the sources that play into it.
class AudioMixerGroup final {
public:
    explicit AudioMixerGroup(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    float VolumeDecibels() const { return _volumeDecibels; }

private:
    friend class AudioMixer;
    std::string _name;
    float _volumeDecibels = 0.0f;
};

// A mixer asset (shared through Resources): named groups, and exposed parameters that drive a
// group's volume in decibels. Nothing is heard; every value can be read back.
class AudioMixer final {
public:
    explicit AudioMixer(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // A new group; an empty or taken name is refused with an error and gives null.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name);
    // Null when there is no group of that name.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // Exposes the group's volume under `parameter`. Refused with an error (false) when the name is
    // empty or taken or the group is not one of this mixer's.
    bool ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);

    // False for a name that is not exposed. SetFloat also refuses (with an error) a value that is
    // not finite, so a group never holds one.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    struct Parameter {
        std::string name;
        std::shared_ptr<AudioMixerGroup> group;
    };
    const Parameter* FindParameter(std::string_view name) const;

    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::vector<Parameter> _parameters;
};

}  // namespace engine
