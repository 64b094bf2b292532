/*
 * Lists for reflection the fields of one animation clip's sound asset.
 */
#include "runner/flow/audio/KeyFrameAudioEventObject.h"

namespace VORN::Tarnox {

VORN_REFLECT(KeyFrameAudioEventObject, DataAsset) {
    FIELDS(AnimationClipName, MutedOnLayers, KeyFrameInfomation);
}

} // namespace VORN::Tarnox
