#pragma once

#include "runner/world/effects/ThemeEffectBaseChallenge.h"

namespace VORN::Tarnox {

/// Base of the effects that cover the ground with two pieces, which take turns ahead of the runner.
class ThemeEffectSegments : public ThemeEffectBaseChallenge {
public:
    void Initialize(Transform& root) override;
    void Stop() override { ResetPositions(); }
    float SegmentSize() const { return _segmentSize; }

protected:
    void StartEffect() override;
    void EndEffect() override { ShowSegments(false); }
    void OnUpdateActiveEffect() override;
    /// The active segment has just moved ahead.
    virtual void OnSegmentSwap() {}

    /// 0 is A and 1 is B.
    Transform& Segment(size_t index) const { return *(index == 0 ? _segmentA : _segmentB); }
    size_t ActiveSegment() const { return _activeSegment; }

private:
    VORN_REFLECTED;

    void ResetPositions();
    void ShowSegments(bool shown);

    float _segmentSize = 0; ///< Along z.
    Ref<Transform> _segmentA;
    Ref<Transform> _segmentB;
    Vec3 _offset;
    float _distanceMultiplierForResetting = 1.25f; ///< A segment this many sizes ahead is pulled back.
    size_t _activeSegment = 0;
};

} // namespace VORN::Tarnox
