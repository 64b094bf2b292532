/*
 * Declares a reward tooltip that combines localized texts with a reusable set of reward widgets.
 * The base class drives it through OnInitialize and OnDisable, while the references to labels,
 * template and spawner come in through reflection and are checked for null before use.
 */
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/screens/TopRunRewardsTooltipData.h"
#include "meta/social/widgets/ScoreWidget.h"
#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class BaseRewardWidget;
class RichTextLocalized;
class UIElementSpawner;

/// The bubble that a section's info button opens.
class TopRunBracketRewardTooltip final : public SimpleTooltip<TopRunRewardsTooltipData> {
public:
    static constexpr std::string_view RewardPopoverHeaderAllCaps = "ui.toprun.rewardPopoverHeaderAllCaps";
    static constexpr std::string_view RewardPopoverScorePointsKey = "ui.toprun.rewardPopoverScorePoints";
    static constexpr std::string_view RewardPopoverMaxUsersKeySingular = "ui.toprun.rewardPopoverPlayersSingular";
    static constexpr std::string_view RewardPopoverMaxUsersKeyPlural = "ui.toprun.rewardPopoverPlayersPlural";

    std::string GetTitle() const;
    std::string GetDescription() const;

protected:
    void OnInitialize(const Shared<TopRunRewardsTooltipData>& data) override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    void SetTexts();

    Ref<RichTextLocalized> _titleLocalized;
    Ref<RichTextLocalized> _descriptionLocalized;
    // Both text colours start as opaque white and can be set through reflection.
    Color _descriptionPointsColor{1, 1, 1, 1};
    Color _descriptionMaxUsersColor{1, 1, 1, 1};
    Ref<BaseRewardWidget> _rewardInfoWidgetTemplate;
    Ref<UIElementSpawner> _spawner;
    // Grows to the largest number of usable rewards shown so far and isn't reflected. Entries past
    // the current reward count are inactive, and an entry may be null.
    std::vector<Ref<BaseRewardWidget>> _rewardInfoWidgets;
};

} // namespace VORN::Tarnox
