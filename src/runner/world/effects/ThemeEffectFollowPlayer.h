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

/// Keeps pace with the runner, but not with his lane or height.
class ThemeEffectFollowPlayerZOnly final : public ThemeEffectFollowPlayer {
public:
    void Initialize(Transform& root) override;

private:
    Vec3 Anchor(Vec3 bodyCenter) const override { return {_originalPosition.x, _originalPosition.y, bodyCenter.z}; }

    Vec3 _originalPosition;
};

} // namespace VORN::Tarnox
