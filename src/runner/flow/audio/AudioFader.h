#pragma once

#include "engine/audio/AudioSource.h"

namespace VORN::Tarnox {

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
