#pragma once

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
    /// The board that the effect needed has gone: it puts back everything that it laid on the world.
    virtual void EndEffect() {}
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

} // namespace VORN::Tarnox
