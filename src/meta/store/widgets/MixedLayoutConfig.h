#pragma once

#include "engine/scene/Transform.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// How the mixed grid lays out one count of rewards: an outer row (or column) of `ChildLayoutCount` inner columns
/// (or rows), which take the rewards in turn.
struct MixedLayoutConfig {
    Ref<Transform> GetRowTemplate(Ref<Transform> fallback) const { return RowTemplate ? RowTemplate : fallback; }
    Ref<Transform> GetColumnTemplate(Ref<Transform> fallback) const {
        return ColumnTemplate ? ColumnTemplate : fallback;
    }

    bool StartWithRow = true;
    int ChildLayoutCount = 1;      ///< 1 or more; below 1 counts as 1.
    Ref<Transform> RowTemplate;    ///< Unset: the widget's.
    Ref<Transform> ColumnTemplate; ///< Unset: the widget's.
};

} // namespace VORN::Tarnox
