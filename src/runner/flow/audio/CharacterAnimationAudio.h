#pragma once

#include "runner/flow/audio/AudioClipInfo.h"
#include "runner/flow/audio/AudioHandler.h"
#include "runner/flow/audio/KeyFrameAudioEventObject.h"
#include "runner/flow/audio/KeyFrameInfo.h"

namespace VORN {
class AnimationClip;
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

class CharacterAnimationConfig;
class CharacterGraphics;

/// Beside a model's graphics: writes events for sounds into the clips of each controller that the model gets, in place
/// of those that the clips had, and plays them.
class CharacterAnimationAudio final : public AudioHandler {
public:
    // What the events call. An unknown index is ignored.
    void PlayKeyframeAnimation(int soundIndex);
    void PlayJump(int soundIndex);

private:
    VORN_REFLECTED;
    void OnCreate() override;
    void WriteEvents();
    void WriteEvents(AnimationClip& clip, const KeyFrameAudioEventObject& sounds);
    const KeyFrameInfo* FindCue(int index) const;

    std::vector<Ref<KeyFrameAudioEventObject>> _keyFrameAudioEventObjects;
    std::vector<std::string> _excludedClips;
    Ref<CharacterAnimationConfig> _animationConfig;
    Ref<AudioClipInfo> _superJumpAudio; ///< Any jump in sneakers.

    int _nextAudioClipIndex = 0;
    std::vector<KeyFrameInfo> _audioClipsInitialized; ///< By the index that their events carry.
    Ref<Animator> _targetAnimator;
    Ref<CharacterGraphics> _characterGraphics;
};

} // namespace VORN::Tarnox
