#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/signals/EventVariable.h"

namespace VORN::Tarnox {

enum class TarnoxMixerGroup { Effects = 1, Music = 2, UI = 4 };

/// One sound: its clip, the ranges that each play draws its volume and pitch from, and the group that it plays on.
class AudioClipInfo : public DataAsset {
public:
    virtual Shared<AudioClip> Clip() const { return _clip; }
    virtual float MinPitch() const { return _minPitch; }
    virtual float MaxPitch() const { return _maxPitch; }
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
    float _minPitch = 0.8f;
    float _maxPitch = 1.1f;
    float _minVolume = 0.5f;
    float _maxVolume = 0.7f;
    AudioRolloffMode _rolloff = AudioRolloffMode::Linear;
    Ref<BoolVariable> _overrideMute;
    TarnoxMixerGroup _mixerGroup = TarnoxMixerGroup::UI;
};

/// Plays sounds on a pool of sources, which grows when all are busy.
class AudioHandler : public Component {
public:
    /// Fills the pool up to its authored size.
    void SetupAudioSources();
    /// The source that plays it; null when the sound is muted or has no group.
    Ref<AudioSource> PlayClip(const AudioClipInfo& info);
    void StopAllSources();
    Shared<AudioMixerGroup> GetAudioMixerGroup(TarnoxMixerGroup group) const;

private:
    VORN_REFLECTED;
    Ref<AudioSource> AddSource();

    int _numberOfAudioSources = 10;
    Shared<AudioMixerGroup> _effectsMixerGroup;
    Shared<AudioMixerGroup> _musicMixerGroup;
    Shared<AudioMixerGroup> _uiMixerGroup;
    bool _debug = false;
    std::vector<Ref<AudioSource>> _audioSources;
};

/// Fades one source in or out, on game time. A new fade does not end a running one.
class AudioFader final : public Component {
public:
    void FadeIn(float duration) { StartRoutine(Fade(_maxValue, duration)); }
    void FadeOut(float duration) { StartRoutine(Fade(_minValue, duration)); }

private:
    VORN_REFLECTED;
    Routine Fade(float target, float duration);

    Ref<AudioSource> _source;
    float _minValue = 0;
    float _maxValue = 1;
};

} // namespace VORN::Tarnox
