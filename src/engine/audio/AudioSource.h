#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace VORN {

enum class AudioRolloffMode {
    Logarithmic, ///< Half as loud at twice the distance.
    Linear,      ///< Silent from `MaxDistance` on.
};

/// The ears: spatial sources are heard from the listener that was enabled last, and as plain ones when there is none.
class AudioListener final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays one clip at a time. It keeps its own clock, on real time, so `IsPlaying` and `PlaybackTime` are the same with
/// and without a device. Changes of the fields are heard by the end of the frame. Disabling it stops it.
class AudioSource final : public Component {
public:
    Shared<AudioMixerGroup> Output;
    float Volume = 1; ///< 0 to 1.
    float Pitch = 1;  ///< A factor on the speed.
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;
    float SpatialBlend = 0; ///< 0 is heard alike everywhere, 1 from where its object is.
    AudioRolloffMode Rolloff = AudioRolloffMode::Linear;
    float MinDistance = 1; ///< Full volume up to here.
    float MaxDistance = 500;

    const Shared<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the source.
    void SetClip(Shared<AudioClip> clip);

    /// Starts from the beginning, or from where it was paused or was set to while not playing.
    void Play();
    void Pause();
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(_time); }
    /// A time beyond the end wraps round when looping, and is the end otherwise.
    void SetPlaybackTime(float seconds);

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Mix();
    void StartVoice();
    Voice::Settings VoiceSettings() const;
    float Attenuation(float distance) const;

    Shared<AudioClip> _clip;
    Voice _voice;
    double _time = 0;
    bool _playing = false;
    int64_t _startedInFrame = 0;
};

} // namespace VORN
