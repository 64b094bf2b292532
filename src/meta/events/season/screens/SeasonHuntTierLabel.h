#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/economy/RewardItemData.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class SeasonHuntTier;

/// The index of a tier, or a gift's badge.
class SeasonHuntTierLabel final : public Component {
public:
    void SetData(const SeasonHuntTier& tier);

private:
    VORN_REFLECTED;

    Ref<TextLabel> _tierIndexText;
    Ref<SceneObject> _labelRoot; ///< May be unset.
    Ref<SceneObject> _giftRoot;  ///< May be unset.
};

} // namespace VORN::Tarnox
