/*
 * Runs each source on its own clock and makes a Voice follow it. Starting or seeking goes through
 * StartVoice; after that Mix, registered for the audio phase while the source is enabled, sends
 * the current settings, feeds streams and advances the time. The clock decides when a sound is
 * over, whatever the voice does. Enabled listeners share one list, whose last entry serves as the
 * ears.
 */
#include "engine/audio/AudioSource.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace VORN {
namespace {

std::vector<Ref<AudioListener>> listeners;

} // namespace

void AudioListener::OnEnable() {
    listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase_if(listeners, [this](const Ref<AudioListener>& listener) { return !listener || listener == this; });
}

void AudioSource::SetClip(Shared<AudioClip> clip) {
    if (clip != _clip) {
        Stop();
        _clip = std::move(clip);
    }
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    // A source that is already playing restarts at 0; a paused one keeps its time and resumes
    // there.
    if (std::exchange(_playing, true)) {
        _time = 0;
    }
    StartVoice();
}

void AudioSource::Pause() {
    _playing = false;
    _voice.Stop();
}

void AudioSource::Stop() {
    Pause();
    _time = 0;
}

void AudioSource::SetPlaybackTime(float seconds) {
    const float length = _clip ? _clip->Length() : 0;
    // In a clip of 10 seconds, 12 becomes 2 when looping and 10 otherwise; without a clip the
    // result is 0.
    _time = Loop && _clip ? Repeat(seconds, length) : std::clamp(seconds, 0.0f, length);
    if (_playing) {
        StartVoice();
    }
}

void AudioSource::OnEnable() {
    FrameLoop::Add(FramePhase::Audio, {this, &AudioSource::Mix});
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    FrameLoop::Remove(FramePhase::Audio, {this, &AudioSource::Mix});
    Stop();
}

void AudioSource::StartVoice() {
    _startedInFrame = Time::FrameCount();
    _voice.Stop();
    // Sent before playing, so the voice begins at these gains instead of gliding from older ones.
    _voice.Apply(VoiceSettings());
    // At the very end there is nothing left to play, and Mix settles the state in a later frame.
    if (PlaybackTime() < _clip->Length()) {
        _clip->PlayOn(_voice, PlaybackTime());
    }
}

void AudioSource::Mix() {
    if (!_playing) {
        return;
    }
    const Voice::Settings settings = VoiceSettings();
    _voice.Apply(settings);
    _voice.Feed();
    if (Time::FrameCount() == _startedInFrame) {
        return; // This frame's time passed before the sound began.
    }
    _time += Time::UnscaledDeltaTime() * settings.Pitch;
    if (_time >= _clip->Length()) {
        // The voice is left to ring out, as the device runs a little behind.
        _playing = Loop;
        _time = Loop ? std::fmod(_time, _clip->Length()) : 0;
    }
}

Voice::Settings AudioSource::VoiceSettings() const {
    Voice::Settings settings{.Gain = Mute ? 0 : Clamp01(Volume) * (Output ? Output->Gain() : 1),
                             .Pitch = std::max(Pitch, 0.0f),
                             .Loop = Loop};
    if (SpatialBlend > 0 && !listeners.empty()) {
        const Transform& ears = listeners.back()->GetTransform();
        const Vec3 offset = glm::inverse(ears.Rotation()) * (GetTransform().Position() - ears.Position());
        settings.Gain *= Lerp(1.0f, Attenuation(glm::length(offset)), SpatialBlend);
        settings.Direction = Lerp(Axis::Forward, Normalized(offset), SpatialBlend);
    }
    return settings;
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= MinDistance) {
        return 1;
    }
    // With distances of 1 and 500, linear gives 0.5 at 250.5 and 0 at 500; logarithmic gives 0.5
    // at 2 and stays at 0.002 beyond 500.
    return Rolloff == AudioRolloffMode::Linear ? InverseLerp(MaxDistance, MinDistance, distance)
                                               : MinDistance / std::min(distance, MaxDistance);
}

VORN_ENUM(AudioRolloffMode, Logarithmic, Linear);

VORN_REFLECT(AudioListener, Component) {}

VORN_REFLECT(AudioSource, Component) {
    FIELDS(_clip, Output, Volume, Pitch, Loop, Mute, PlayOnEnable, SpatialBlend, Rolloff, MinDistance, MaxDistance);
    METHODS(Play, Pause, Stop);
}

} // namespace VORN
