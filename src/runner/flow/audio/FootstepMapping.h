/*
 * Ties a surface to a clip and its ranges, which by default are fixed at 1.
 */
#pragma once

#include "runner/flow/audio/AudioClipInfo.h"

namespace VORN::Tarnox {

enum class SurfaceKind;

struct FootstepMapping {
    // The type is qualified because the member has the same name.
    Tarnox::SurfaceKind SurfaceKind{};
    Shared<VORN::AudioClip> AudioClip;
    float MinPitch = 1;
    float MaxPitch = 1;
    float MinVolume = 1;
    float MaxVolume = 1;
};

} // namespace VORN::Tarnox
