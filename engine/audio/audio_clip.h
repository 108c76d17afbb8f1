#pragma once

#include <string>
#include <utility>

namespace engine {

// A sound asset: a name and a length. Nothing is decoded or heard; sources keep time by the length.
// Shared through Resources (RegisterAsset<AudioClip>) and held by sources as a shared_ptr.
class AudioClip final {
public:
    // A negative or NaN length counts as 0.
    AudioClip(std::string name, float lengthSeconds)
        : _name(std::move(name)), _length(lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }  // seconds at pitch 1

private:
    std::string _name;
    float _length;
};

}  // namespace engine
