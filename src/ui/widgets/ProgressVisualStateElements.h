#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace VORN::Tarnox {

enum class ProgressVisualState { Default, ClaimableReward, TimeGated, Completed, Expired, NoData };

/// The objects that show one state.
struct ProgressVisualStateElements {
    void SetActive(bool active) const;

    ProgressVisualState State = ProgressVisualState::Default;
    std::vector<Ref<SceneObject>> Elements;
};

} // namespace VORN::Tarnox
