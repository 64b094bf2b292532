#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"
#include "meta/rewards/BaseRewardSlice.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

/// Bobs and turns the key of the reward view, on real time.
class AchievementRewardKeyAnimation final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Update() override;

    float _yRotateSpeed = 0.1f; ///< Degrees a second.
    float _yBounceAmp = 0.1f;   ///< Units up and down.
    float _yBounceSpeed = 0.1f; ///< Radians a second.
    float _timeOffset = 0;      ///< Seconds.
    Vec3 _initialPosition{};
};

} // namespace VORN::Tarnox
