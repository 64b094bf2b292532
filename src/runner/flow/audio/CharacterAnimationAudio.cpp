/*
 * Writes authored keyframe sounds into animation clips as events and plays them when the events
 * call back. WriteEvents runs on each controller change, rebuilds the cue list and numbers the
 * cues from 0, and each event carries the number of its cue. PlayKeyframeAnimation and PlayJump
 * get that number back and look up the cue with FindCue. Events and cue list must therefore be
 * written together.
 */
#include "runner/flow/audio/CharacterAnimationAudio.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "engine/animation/Animator.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "runner/character/animation/CharacterAnimationConfig.h"
#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

namespace {

// Frames per second, to turn a keyframe into seconds: frame 15 becomes 0.5.
constexpr float ClipFrameRate = 30;

} // namespace

void CharacterAnimationAudio::OnCreate() {
    SetupAudioSources();
    _characterGraphics = GetComponent<CharacterGraphics>();
    _targetAnimator = _characterGraphics->Animator();
    // Nothing is written yet: until the controller changes, the cue list is empty and FindCue
    // gives null.
    _characterGraphics->OnAnimatorControllerChanged.Add(this, [this] { WriteEvents(); });
}

void CharacterAnimationAudio::WriteEvents() {
    _audioClipsInitialized.clear();
    _nextAudioClipIndex = 0;
    _targetAnimator = _characterGraphics->Animator();
    const std::vector<Shared<AnimationClip>> clips = _targetAnimator->Controller()->AnimationClips();
    for (const Ref<KeyFrameAudioEventObject>& sounds : _keyFrameAudioEventObjects) {
        const std::string& name = sounds->AnimationClipName;
        // An excluded clip keeps the events it had, and no warning is logged.
        if (std::ranges::count(_excludedClips, name) > 0)
            continue;
        if (const auto clip = std::ranges::find(clips, name, &AnimationClip::Name); clip != clips.end())
            WriteEvents(**clip, *sounds);
        else
            EngineLog::Warning(
                "<color=#008000ff>" + name +
                "</color> Query produced no valid result. check: correct enum is "
                "selected in keyframe audio object and that all needed information in the object is present");
    }
}

void CharacterAnimationAudio::WriteEvents(AnimationClip& clip, const KeyFrameAudioEventObject& sounds) {
    // Of two entries that name the same clip, the later one's events remain.
    clip.Events.clear();
    // Taken by copy, so that the layers set below do not end up in the shared object.
    for (KeyFrameInfo info : sounds.KeyFrameInfomation) {
        // The number equals the cue's place in the list, as both grow by one per turn: after a
        // clip with two keyframes (0 and 1), the next clip starts at 2.
        clip.Events.push_back({.Time = info.Keyframe / ClipFrameRate,
                               .Call = ToText(info.Callback),
                               .Number = static_cast<float>(_nextAudioClipIndex++)});
        info.MutedOnLayers = sounds.MutedOnLayers;
        _audioClipsInitialized.push_back(std::move(info));
    }
}

const KeyFrameInfo* CharacterAnimationAudio::FindCue(int index) const {
    return index >= 0 && index < std::ssize(_audioClipsInitialized) ? &_audioClipsInitialized[index] : nullptr;
}

void CharacterAnimationAudio::PlayKeyframeAnimation(int soundIndex) {
    // One listed layer with a weight above 0 is enough to mute the cue.
    const auto hasWeight = [this](CharacterAnimatorConstants::Layer layer) {
        return _targetAnimator->GetLayerWeight(static_cast<int>(layer)) > 0;
    };
    if (const KeyFrameInfo* cue = FindCue(soundIndex); cue && std::ranges::none_of(cue->MutedOnLayers, hasWeight))
        PlayClip(*cue->Audio);
}

void CharacterAnimationAudio::PlayJump(int soundIndex) {
    // The cue must exist even when the super jump sound replaces its own. Muted layers are not
    // looked at here.
    if (const KeyFrameInfo* cue = FindCue(soundIndex))
        PlayClip(_animationConfig->SuperSneakersOverride.IsApplied(*_targetAnimator) ? *_superJumpAudio : *cue->Audio);
}

VORN_ENUM(SurfaceKind, None, Default, TrainTop);
VORN_ENUM(CharacterAnimatorConstants::Layer, Base, Pogostick, Jetpack, Sneakers, Hoverboard);
VORN_REFLECT(CharacterAnimationAudio, AudioHandler) {
    FIELDS(_keyFrameAudioEventObjects, _excludedClips, _animationConfig, _superJumpAudio);
    METHODS(PlayKeyframeAnimation, PlayJump);
}

} // namespace VORN::Tarnox
