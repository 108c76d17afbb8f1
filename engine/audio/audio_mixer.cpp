/*
 * Keeps groups and parameters in two lists searched by exact name. A parameter stores no value of
 * its own: SetFloat writes through it to the group and GetFloat reads the group back. A group
 * therefore has to be added before its volume can be exposed.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name) {
    if (name.empty() || FindGroup(name)) {
        Log::Error(fmt::format("AudioMixer {0}: cannot add a group named '{1}'", _name, name));
        return nullptr;
    }
    _groups.push_back(std::make_shared<AudioMixerGroup>(std::move(name)));
    return _groups.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : _groups)
        if (group->Name() == name) return group;
    return nullptr;
}

bool AudioMixer::ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    // Compares pointers, not names, so another mixer's group with the same name is refused.
    const bool ours = group && std::find(_groups.begin(), _groups.end(), group) != _groups.end();
    if (parameter.empty() || FindParameter(parameter) != nullptr || !ours) {
        Log::Error(fmt::format("AudioMixer {0}: cannot expose parameter '{1}'", _name, parameter));
        return false;
    }
    // One group may sit behind several parameters: after setting one to -6, the other also reads
    // -6.
    _parameters.push_back({std::move(parameter), group});
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Parameter* found = FindParameter(parameter);
    if (found == nullptr) return false;
    if (!std::isfinite(decibels)) {
        Log::Error(fmt::format("AudioMixer {0}: parameter '{1}' cannot be set to {2}", _name, parameter, decibels));
        return false;
    }
    found->group->_volumeDecibels = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    // On an unknown name the caller's `decibels` keeps its old value.
    const Parameter* found = FindParameter(parameter);
    if (found == nullptr) return false;
    decibels = found->group->_volumeDecibels;
    return true;
}

// The pointer aims into `_parameters`, so it must not be kept across an ExposeVolume call, which
// may reallocate the list.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& parameter : _parameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

}  // namespace engine
