/*
 * Drives one icon's flight as a single tween sequence. `Init` resets scale, opacity and
 * visibility, so an instance can fly again, and then lays out the whole flight on one timeline.
 * The end of the sequence sets `Done`, for the owner to poll.
 */
#include "ui/flying/FlyingSprite.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN::Tarnox {

void FlyingSprite::Init(float delay, float flightTime, Vec3 endPosition) {
    Done = false;
    // A sequence left from an earlier flight would go on moving the icon and could set `Done` for
    // the new one.
    KillSequence();
    Owner().SetActive(false);
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vec3(_startScale));
    _image->SetAlpha(1);

    const auto setAlpha = [this](float alpha) { _image->SetAlpha(alpha); };
    // With a delay of 0.2, a flight of 1 second and the default shares, the move and the wobble
    // run from 0.2 to 1.2, the growth from 0.2 to 0.5 and the fade from 1.0 to 1.2.
    _sequence = Tween::Sequence(*this)
                    .AppendDelay(delay)
                    .AppendCallback([this] { Owner().SetActive(true); })
                    .Append(Tween::Move(transform, endPosition, flightTime).SetEase(_speedCurve))
                    .Join(Tween::ShakeRotation(transform, Axis::Forward * _rotationStrength, flightTime,
                                               RotationVibrato, RotationRandomness, false))
                    .Insert(delay, Tween::Scale(transform, Vec3(1), _scaleUpEndsAt * flightTime))
                    .Insert(delay + _fadeStartsAt * flightTime,
                            Tween::Value(*this, 1.0f, 0.0f, (1 - _fadeStartsAt) * flightTime, setAlpha))
                    .OnComplete([this] { Done = true; })
                    .SetUnscaled();
}

VORN_REFLECT(FlyingSprite, Component) {
    FIELDS(_image, _fadeStartsAt, _startScale, _scaleUpEndsAt, _speedCurve, _rotationStrength);
}

} // namespace VORN::Tarnox
