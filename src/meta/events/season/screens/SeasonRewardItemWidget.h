#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/economy/RewardItemData.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN {

class Camera;
class Image;
} // namespace VORN

namespace VORN::Tarnox {

/// One reward of a row: the reward itself, its decorations while special and unclaimed, and a check once claimed.
class SeasonRewardItemWidget final : public ModularRewardWidget {
public:
    /// A decoration, copied under its parent.
    struct SpecialVisualElement {
        Ref<Transform> Root;
        Ref<SceneObject> Template;
    };

    using ModularRewardWidget::SetData;
    void SetData(const RewardItemData& rewardItemData, bool showSpecialVisuals, Ref<Camera> renderCamera,
                 Ref<Transform> modelRoot);
    void SetData(const RewardItemData& rewardItemData, bool claimed, bool showSpecialVisuals, Ref<Camera> renderCamera,
                 Ref<Transform> modelRoot);
    void SetIcon(bool claimed);
    /// The decorations placed now.
    int SpecialVisualCount() const { return static_cast<int>(_currentVisuals.size()); }

private:
    VORN_REFLECTED;

    void ShowSpecialVisuals();
    void DestroyCurrentVisuals();

    Ref<SceneObject> _claimedRoot;   ///< May be unset.
    Ref<SceneObject> _unclaimedRoot; ///< May be unset.
    Ref<Image> _checkmark;           ///< May be unset.
    std::vector<SpecialVisualElement> _specialVisualElements;
    std::vector<Ref<SceneObject>> _currentVisuals;
};

} // namespace VORN::Tarnox
