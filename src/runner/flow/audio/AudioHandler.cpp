#include "runner/flow/audio/AudioHandler.h"

#include "core/EngineLog.h"
#include "core/EngineRandom.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/audio/AudioClip.h"

namespace VORN::Tarnox {

void AudioClipInfo::ApplyTo(AudioSource& source) const {
    source.SetClip(Clip());
    source.Rolloff = _rolloff;
    source.Volume = EngineRandom::Range(MinVolume(), MaxVolume());
    source.Pitch = EngineRandom::Range(MinPitch(), MaxPitch());
}

std::string AudioClipInfo::ToString() const {
    return "[AudioClipInfo (Clip=" + Clip()->Name() + ")]";
}

void AudioHandler::SetupAudioSources() {
    while (std::ssize(_audioSources) < _numberOfAudioSources)
        AddSource();
}

Ref<AudioSource> AudioHandler::AddSource() {
    return _audioSources.emplace_back(
        SceneObject::Create("CharacterAudioSource", &GetTransform())->AddComponent<AudioSource>());
}

Ref<AudioSource> AudioHandler::PlayClip(const AudioClipInfo& info) {
    if (info.OverrideMute() && info.OverrideMute()->Value())
        return nullptr;
    const Shared<AudioMixerGroup> group = GetAudioMixerGroup(info.MixerGroup());
    if (!group) {
        EngineLog::Error("No mixer group found for clip " + info.Name());
        return nullptr;
    }

    const auto idle = std::ranges::find(_audioSources, false, &AudioSource::IsPlaying);
    if (idle == _audioSources.end() && _debug)
        EngineLog::Info(Format("All {0} sources are in use. Adding a new one", _audioSources.size()));
    const Ref<AudioSource> source = idle != _audioSources.end() ? *idle : AddSource();
    info.ApplyTo(*source);
    source->Output = group;
    source->Play();
    return source;
}

void AudioHandler::StopAllSources() {
    for (const Ref<AudioSource>& source : _audioSources)
        source->Stop();
}

Shared<AudioMixerGroup> AudioHandler::GetAudioMixerGroup(TarnoxMixerGroup group) const {
    switch (group) {
    case TarnoxMixerGroup::Effects: return _effectsMixerGroup;
    case TarnoxMixerGroup::Music: return _musicMixerGroup;
    case TarnoxMixerGroup::UI: return _uiMixerGroup;
    }
    return nullptr;
}

Routine AudioFader::Fade(float target, float duration) {
    if (target > 0 && !_source->IsPlaying()) {
        _source->Volume = 0;
        _source->Play();
    }
    const float start = _source->Volume;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        _source->Volume = std::lerp(start, target, elapsed / duration);
        co_await NextFrame{};
    }
    _source->Volume = target;
    if (target <= 0)
        _source->Stop();
}

VORN_ENUM(TarnoxMixerGroup, Effects, Music, UI);
VORN_REFLECT(AudioClipInfo, DataAsset) {
    FIELDS(_clip, _minPitch, _maxPitch, _minVolume, _maxVolume, _rolloff, _overrideMute, _mixerGroup);
}
VORN_REFLECT(AudioHandler, Component) {
    FIELDS(_numberOfAudioSources, _effectsMixerGroup, _musicMixerGroup, _uiMixerGroup, _debug);
    METHOD(StopAllSources);
}
VORN_REFLECT(AudioFader, Component) {
    FIELDS(_source, _minValue, _maxValue);
    METHODS(FadeIn, FadeOut);
}

} // namespace VORN::Tarnox
