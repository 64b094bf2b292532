#pragma once

#include "meta/crew/animation/CharacterAnimatorConstants.h"
#include "runner/flow/audio/KeyFrameInfo.h"

namespace VORN::Tarnox {

/// The sounds of one animation clip.
class KeyFrameAudioEventObject final : public DataAsset {
public:
    std::string AnimationClipName;
    std::vector<CharacterAnimatorConstants::Layer> MutedOnLayers; ///< While any of them has weight.
    std::vector<KeyFrameInfo> KeyFrameInfomation;
};

} // namespace VORN::Tarnox
