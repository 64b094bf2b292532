/*
 * Drives the mixers of a sequence's tracks from one clock. Play and Update lead to Evaluate, which
 * sets every clip's local time and weight and then calls each track's mixer. The mixers and
 * working copies are built from the asset on the first Evaluate and kept.
 */
#include "engine/animation/Sequencer.h"

#include "core/Reflect.h"

namespace VORN {

float SequenceAsset::Duration() const {
    float end = 0;
    for (const auto& track : Tracks) {
        for (const auto& clip : track->Clips) {
            end = std::max(end, clip->Start + clip->Duration);
        }
    }
    return end;
}

void Sequencer::Play() {
    _playing = _sequence != nullptr;
    Evaluate(0);
}

void Sequencer::Evaluate(double seconds) {
    if (!_sequence) {
        return;
    }
    if (_tracks.empty()) {
        BuildTracks();
    }
    _time = seconds;
    const float now = WrapTime(seconds, _sequence->Duration(), Wrap);
    for (size_t index = 0; index < _tracks.size(); ++index) {
        // Running tracks are matched to the asset by index, so its tracks and clips must keep
        // their number and order once these are built.
        const SequenceTrack& track = *_sequence->Tracks[index];
        auto& [mixer, inputs] = _tracks[index];
        for (size_t clip = 0; clip < inputs.size(); ++clip) {
            const float sinceStart = now - track.Clips[clip]->Start;
            inputs[clip].Time = std::clamp(sinceStart, 0.0f, inputs[clip].Duration);
            // An unclamped time means inside, ends included: a clip from 2 to 3 has weight 1 at 3
            // and 0 at 3.5, where its time stays 1.
            inputs[clip].Weight = inputs[clip].Time == sinceStart ? 1 : 0;
        }
        const auto bound = Bindings.find(track.Name);
        mixer->ProcessFrame(bound == Bindings.end() ? nullptr : bound->second.Get(), inputs);
    }
}

void Sequencer::BuildTracks() {
    for (const auto& track : _sequence->Tracks) {
        RunningTrack running{track->CreateMixer()};
        for (const auto& clip : track->Clips) {
            running.Inputs.push_back({clip->CreateBehaviour(), std::max(clip->Duration, 0.0f)});
        }
        _tracks.push_back(std::move(running));
    }
}

void Sequencer::OnEnable() {
    if (PlayOnEnable) {
        Play();
    }
}

void Sequencer::Update() {
    if (!_playing) {
        return;
    }
    Evaluate(_time + (UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
    if (Wrap == WrapMode::Once && _time >= _sequence->Duration()) {
        // Stopped before the event, so that a handler may call Play again.
        Stop();
        OnStopped.Raise();
    }
}

VORN_REFLECT(SequenceClip) {
    FIELDS(Start, Duration);
}

VORN_REFLECT(SequenceTrack) {
    FIELDS(Name, Clips);
}

VORN_REFLECT(SequenceAsset, DataAsset) {
    FIELDS(Tracks);
}

VORN_REFLECT(Sequencer, Component) {
    FIELDS(_sequence, Bindings, Wrap, PlayOnEnable, UnscaledTime);
    METHODS(Play, Stop);
}

} // namespace VORN
