#pragma once

#include "engine/scene/EngineEvent.h"
#include "runner/world/effects/ThemeEffect.h"

namespace VORN::Tarnox {

/// Stays with the runner. What it plays and stops is wired in data.
class ThemeEffectFollowPlayer : public ThemeEffect {
public:
    void Initialize(Transform& root) override;
    void Play() override { _playEffect.Raise(); }
    void Stop() override { _stopEffect.Raise(); }
    void UpdateEffect() override;

private:
    VORN_REFLECTED;

    /// What the offset counts from.
    virtual Vec3 Anchor(Vec3 bodyCenter) const { return bodyCenter; }

    Vec3 _offset;
    EngineEvent<> _playEffect;
    EngineEvent<> _stopEffect;
};

} // namespace VORN::Tarnox
