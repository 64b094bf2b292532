#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/signals/BoolVariable.h"

namespace VORN::Tarnox {

enum class TarnoxMixerGroup { Effects = 1, Music = 2, UI = 4 };

/// One sound: its clip, the ranges that each play draws its volume and pitch from, and the group that it plays on.
class AudioClipInfo : public DataAsset {
public:
    virtual Shared<AudioClip> Clip() const { return _clip; }
    virtual float MinPitch() const { return _minPitch; }
    virtual float MaxPitch() const { return _maxPitch; }
    virtual void SetMinPitch(float pitch) { _minPitch = pitch; }
    virtual void SetMaxPitch(float pitch) { _maxPitch = pitch; }
    virtual float MinVolume() const { return _minVolume; }
    virtual float MaxVolume() const { return _maxVolume; }
    /// Gives the source the clip, and draws its volume and pitch.
    void ApplyTo(AudioSource& source) const;
    std::string ToString() const;

    AudioRolloffMode Rolloff() const { return _rolloff; }
    /// While it is true the sound is skipped; may be unset.
    Ref<BoolVariable> OverrideMute() const { return _overrideMute; }
    TarnoxMixerGroup MixerGroup() const { return _mixerGroup; }

private:
    VORN_REFLECTED;
    Shared<AudioClip> _clip;
    float _minPitch = 0.8f; ///< Playback rate, 1 as recorded; above 0: a draw of 0 or less holds the clip silent.
    float _maxPitch = 1.1f; ///< Playback rate, from `_minPitch` up; below it, the draw just falls between the two.
    float _minVolume = 0.5f;
    float _maxVolume = 0.7f;
    AudioRolloffMode _rolloff = AudioRolloffMode::Linear;
    Ref<BoolVariable> _overrideMute;
    TarnoxMixerGroup _mixerGroup = TarnoxMixerGroup::UI;
};

} // namespace VORN::Tarnox
