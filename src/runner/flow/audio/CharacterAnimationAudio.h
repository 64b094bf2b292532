#pragma once

#include "meta/crew/animation/CharacterAnimatorConstants.h"
#include "runner/flow/audio/AudioHandler.h"

namespace VORN {
class AnimationClip;
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

class CharacterAnimationConfig;
class CharacterGraphics;
class CharacterMotor;
enum class SurfaceKind;

enum class AnimationCallback { PlayKeyframeAnimation, PlayJump };
enum class AudioDurationType { OneShot, LoopStart, LoopStop };

struct KeyFrameInfo {
    int Keyframe = 0; ///< At 30 frames a second, as the clips are made.
    Ref<AudioClipInfo> Audio;
    AnimationCallback Callback = AnimationCallback::PlayKeyframeAnimation;
    AudioDurationType DurationType = AudioDurationType::OneShot;
    /// Those of its clip's sounds, copied in when the events are written.
    std::vector<CharacterAnimatorConstants::Layer> MutedOnLayers;
};

/// The sounds of one animation clip.
class KeyFrameAudioEventObject final : public DataAsset {
public:
    std::string AnimationClipName;
    std::vector<CharacterAnimatorConstants::Layer> MutedOnLayers; ///< While any of them has weight.
    std::vector<KeyFrameInfo> KeyFrameInfomation;
};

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

struct FootstepMapping {
    Tarnox::SurfaceKind SurfaceKind{};
    Shared<VORN::AudioClip> AudioClip;
    float MinPitch = 1;
    float MaxPitch = 1;
    float MinVolume = 1;
    float MaxVolume = 1;
};

/// A sound that depends on what the runner stands on.
class FootstepAudioClipInfo final : public AudioClipInfo {
public:
    Shared<AudioClip> Clip() const override { return Current().AudioClip; }
    float MinPitch() const override { return Current().MinPitch; }
    float MaxPitch() const override { return Current().MaxPitch; }
    float MinVolume() const override { return Current().MinVolume; }
    float MaxVolume() const override { return Current().MaxVolume; }

    /// Asks the motor at most once a frame.
    SurfaceKind GetSurface() const;
    /// The first of all, with a warning, when the surface has none.
    const FootstepMapping& GetMappingForSurface(SurfaceKind surface) const;

private:
    VORN_REFLECTED;
    const FootstepMapping& Current() const { return GetMappingForSurface(GetSurface()); }

    std::vector<FootstepMapping> _mapping;
    mutable Ref<CharacterMotor> _characterMotor; ///< The runner's, found on first use.
    mutable int64_t _lastSurfaceFetchFrame = -1;
    mutable SurfaceKind _lastSurface{};
};

} // namespace VORN::Tarnox
