/*
 * Keeps a pool of sources and plays each sound on the first idle one, adding a source when there
 * is none. PlayClip checks the mute flag and the mixer group before it touches the pool, so a
 * refused sound takes no source. A source that PlayClip returns stays in the pool: once it stops,
 * a later sound may take it over.
 */
#include "runner/flow/audio/AudioHandler.h"

#include "core/EngineLog.h"
#include "core/Format.h"

namespace VORN::Tarnox {

void AudioHandler::SetupAudioSources() {
    // Counts what is there already, so a second call adds nothing.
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

    // A source whose object has gone is not available; the pool keeps its place, as it never shrinks.
    const auto idle =
        std::ranges::find_if(_audioSources, [](const Ref<AudioSource>& each) { return each && !each->IsPlaying(); });
    if (idle == _audioSources.end() && _debug)
        EngineLog::Info(Format("All {0} sources are in use. Adding a new one", _audioSources.size()));
    const Ref<AudioSource> source = idle != _audioSources.end() ? *idle : AddSource();
    if (!source) {
        EngineLog::Warning("Cannot find an available source to play clip " + info.Name() + ". Ignoring :(");
        return nullptr;
    }
    // Clip, volume, pitch and group are all set before Play, because the source may still hold
    // those of its last sound.
    info.ApplyTo(*source);
    source->Output = group;
    source->Play();
    return source;
}

void AudioHandler::StopAllSources() {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (source)
            source->Stop();
    }
}

Shared<AudioMixerGroup> AudioHandler::GetAudioMixerGroup(TarnoxMixerGroup group) const {
    switch (group) {
    case TarnoxMixerGroup::Effects: return _effectsMixerGroup;
    case TarnoxMixerGroup::Music: return _musicMixerGroup;
    case TarnoxMixerGroup::UI: return _uiMixerGroup;
    }
    // Reached for a value that is no enumerator, such as 3; PlayClip then logs an error.
    return nullptr;
}

VORN_REFLECT(AudioHandler, Component) {
    FIELDS(_numberOfAudioSources, _effectsMixerGroup, _musicMixerGroup, _uiMixerGroup, _debug);
    METHOD(StopAllSources);
}

} // namespace VORN::Tarnox
