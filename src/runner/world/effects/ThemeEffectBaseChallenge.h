#pragma once

#include "runner/world/effects/ParticleEffects.h"
#include "runner/world/effects/ThemeEffect.h"

namespace VORN::Tarnox {

/// Base of the effects that go with a challenge. They may need a board, and may answer the challenge's milestones.
class ThemeEffectBaseChallenge : public ThemeEffect {
public:
    void Initialize(Transform& root) override;
    void Play() override;
    void Stop() override {}
    void UpdateEffect() override;
    bool IsEffectActive() const { return _isEffectActive; }
    /// The parts taken out of the effect's hierarchy to follow the runner; they are destroyed with it.
    const std::vector<Ref<SceneObject>>& DetachedParts() const { return _detached; }

protected:
    virtual void StartEffect() {}
    virtual void OnUpdateActiveEffect() {}
    virtual void OnBoardEnabled() {}
    virtual void OnBoardDisabled() {}
    /// A milestone of its own challenge was reached.
    virtual void OnMilestone() {}

    void OnDestroy() override;
    /// Frees a part from the runner's movement. It is still destroyed with the effect. Null is harmless.
    void Detach(Ref<Transform> part);
    static Vec3 RunnerPosition();

    std::string _challengeId;

private:
    VORN_REFLECTED;

    void BoardStateChanged(bool active);

    Ref<Transform> _followRootZ; ///< Both follow the runner on the ground, and may be null.
    Ref<Transform> _followRootZX;
    bool _effectRequiresBoard = false;
    std::string _specialBoardRequired; ///< Empty for any.
    bool _isEffectActive = false;
    std::vector<Ref<SceneObject>> _detached;
};

/// A burst at each milestone, and again at each press of F on a keyboard while the effect is active.
class ThemeEffectBirthday final : public ThemeEffectBaseChallenge {
private:
    VORN_REFLECTED;

    void OnMilestone() override;
    void OnUpdateActiveEffect() override;

    ParticleSystems _particles;
};

/// Base of the effects that cover the ground with two pieces, which take turns ahead of the runner.
class ThemeEffectSegments : public ThemeEffectBaseChallenge {
public:
    void Initialize(Transform& root) override;
    void Stop() override { ResetPositions(); }
    float SegmentSize() const { return _segmentSize; }

protected:
    void StartEffect() override;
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
