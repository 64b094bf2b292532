/*
 * Turns group volumes in decibels into amplitude factors, and lets code read or set them by
 * parameter name. A value is stored as given and limited only when the gain is computed, so
 * reading returns what was set.
 */
#include "engine/audio/AudioMixer.h"

#include "core/Reflect.h"

#include <algorithm>
#include <cmath>

namespace VORN {

float AudioMixerGroup::Gain() const {
    // -20 gives 0.1, and 6 is cut to 0, which gives 1.
    return Decibels <= Silence ? 0 : std::pow(10.0f, std::min(Decibels, 0.0f) / 20);
}

AudioMixerGroup* AudioMixer::Find(std::string_view parameter) const {
    for (const auto& [name, group] : Parameters) {
        if (name == parameter) {
            return group.get();
        }
    }
    return nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = Find(parameter);
    return group ? std::optional(group->Decibels) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Find(parameter);
    if (group) {
        group->Decibels = decibels;
    }
    return group != nullptr;
}

VORN_REFLECT(AudioMixerGroup, DataAsset) {
    FIELDS(Decibels);
}

VORN_REFLECT(AudioMixer, DataAsset) {
    FIELDS(Parameters);
}

} // namespace VORN
