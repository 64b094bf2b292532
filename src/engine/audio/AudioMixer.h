#pragma once

#include "core/OrderedMap.h"
#include "engine/scene/Object.h"

#include <optional>
#include <string>

namespace VORN {

/// A volume shared by the sources that play through it.
class AudioMixerGroup final : public DataAsset {
public:
    static constexpr float Silence = -80;

    float Decibels = 0; ///< `Silence` or less is silent. Above 0 counts as 0, so that nothing clips.

    /// The factor on the amplitude.
    float Gain() const;
};

/// Gives the volumes of groups names by which code can reach them.
class AudioMixer final : public DataAsset {
public:
    OrderedMap<std::string, Shared<AudioMixerGroup>> Parameters;

    /// In decibels; empty for an unknown parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// False for an unknown parameter.
    bool SetFloat(std::string_view parameter, float decibels);

private:
    AudioMixerGroup* Find(std::string_view parameter) const;
};

} // namespace VORN
