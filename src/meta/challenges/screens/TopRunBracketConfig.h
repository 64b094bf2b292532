#pragma once

#include "engine/render/Sprite.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/social/widgets/ScoreWidget.h"
#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"
#include <functional>

namespace VORN {

class Image;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class BaseRewardWidget;
class RichTextLocalized;
class TopRunBracketWidget;
class TopRunScoreWidget;
class UIElementSpawner;

/// How one bracket looks: its section of the list, its medal picture, and the model of the result screen.
struct TopRunBracketConfig {
    std::string BracketId;                    ///< As the game data names it.
    Ref<TopRunBracketWidget> BracketTemplate; ///< Unset, the bracket has no section and its players no row.
    Shared<Sprite> MedalSprite;               ///< Beside a player who won it last week; unset for none.
    Ref<SceneObject> MedalModelTemplate;      ///< The result screen's medal; unset for none.
};

} // namespace VORN::Tarnox
