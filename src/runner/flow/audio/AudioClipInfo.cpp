/*
 * Sets up a source from a sound, with volume and pitch drawn anew on each call so that repeats
 * vary.
 */
#include "runner/flow/audio/AudioClipInfo.h"

#include "core/EngineRandom.h"

namespace VORN::Tarnox {

void AudioClipInfo::ApplyTo(AudioSource& source) const {
    // The getters are virtual, so a subclass can give another clip and other ranges here.
    source.SetClip(Clip());
    source.Rolloff = _rolloff;
    source.Volume = EngineRandom::Range(MinVolume(), MaxVolume());
    source.Pitch = EngineRandom::Range(MinPitch(), MaxPitch());
}

std::string AudioClipInfo::ToString() const {
    return "[AudioClipInfo (Clip=" + Clip()->Name() + ")]";
}

VORN_ENUM(TarnoxMixerGroup, Effects, Music, UI);
VORN_REFLECT(AudioClipInfo, DataAsset) {
    FIELDS(_clip, _minPitch, _maxPitch, _minVolume, _maxVolume, _rolloff, _overrideMute, _mixerGroup);
}

} // namespace VORN::Tarnox
