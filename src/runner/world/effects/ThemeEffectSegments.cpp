/*
 * Covers the ground with two segments that leapfrog along z. StartEffect shows both at the runner;
 * each active update then compares the active one's lead with the segment size, and moves the
 * other one ahead, pulls both back or leaves them.
 */
#include "runner/world/effects/ThemeEffectSegments.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void ThemeEffectSegments::Initialize(Transform& root) {
    // Hidden before the base Initialize, which may start the effect and show them again.
    ShowSegments(false);
    Detach(_segmentA);
    Detach(_segmentB);
    ThemeEffectBaseChallenge::Initialize(root);
}

void ThemeEffectSegments::StartEffect() {
    ShowSegments(true);
    ResetPositions();
}

void ThemeEffectSegments::OnUpdateActiveEffect() {
    const Vec3 active = Segment(_activeSegment).Position();
    const float lead = active.z - RunnerPosition().z;
    // With a size of 100, a lead of 24 is below 25 and swaps: the other segment lands at a lead of
    // 124, still under the default reset limit of 125.
    if (lead < _segmentSize / 4) {
        _activeSegment = 1 - _activeSegment;
        Segment(_activeSegment).SetPosition(active + Axis::Forward * _segmentSize);
        OnSegmentSwap();
    } else if (lead >= _segmentSize * _distanceMultiplierForResetting) {
        Stop();
    }
}

void ThemeEffectSegments::ResetPositions() {
    const Vec3 position = _offset + Axis::Forward * RunnerPosition().z;
    _segmentA->SetPosition(position);
    _segmentB->SetPosition(position);
}

void ThemeEffectSegments::ShowSegments(bool shown) {
    _segmentA->Owner().SetActive(shown);
    _segmentB->Owner().SetActive(shown);
}

VORN_REFLECT(ThemeEffectSegments, ThemeEffectBaseChallenge) {
    type.Abstract();
    FIELDS(_segmentSize, _segmentA, _segmentB, _offset, _distanceMultiplierForResetting);
}

} // namespace VORN::Tarnox
