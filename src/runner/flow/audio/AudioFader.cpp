/*
 * Moves a source's volume to a target in a straight line, one step a frame.
 */
#include "runner/flow/audio/AudioFader.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

Routine AudioFader::Fade(float target, float duration) {
    if (target > 0 && !_source->IsPlaying()) {
        _source->Volume = 0;
        _source->Play();
    }
    const float start = _source->Volume;
    // With a duration of 0 the loop is skipped, so nothing divides by 0 and the volume jumps to
    // the target.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        _source->Volume = std::lerp(start, target, elapsed / duration);
        co_await NextFrame{};
    }
    _source->Volume = target;
    if (target <= 0)
        _source->Stop();
}

VORN_REFLECT(AudioFader, Component) {
    FIELDS(_source, _minValue, _maxValue);
    METHODS(FadeIn, FadeOut);
}

} // namespace VORN::Tarnox
