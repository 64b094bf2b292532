#pragma once

#include "runner/flow/audio/AudioClipInfo.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
