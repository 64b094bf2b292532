/*
 * Fills a tooltip with one bracket's title, entry conditions and reward widgets. OnInitialize
 * matches the widget list to the incoming rewards, spawning only what is lacking, and then has
 * SetTexts bind both labels to GetTitle and GetDescription. Those getters read TooltipData when
 * they run, so they cope with it being null. OnDisable hides the widgets but keeps them in the
 * list for the next opening.
 */
#include "meta/challenges/screens/TopRunBracketRewardTooltip.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/UIHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

// Without data the name is empty, but the header format is still applied to it. The localized name
// is upper-cased before it goes into the format.
std::string TopRunBracketRewardTooltip::GetTitle() const {
    const LocalizationManager& texts = AppManagers::Localization();
    const std::string name = TooltipData ? texts.GetString(TooltipData->BracketNameKey) : std::string();
    return texts.FormatString(RewardPopoverHeaderAllCaps, ToUpper(name));
}

std::string TopRunBracketRewardTooltip::GetDescription() const {
    if (!TooltipData)
        return {};
    const LocalizationManager& texts = AppManagers::Localization();
    std::string points;
    // The threshold goes in twice: as the number that picks the plural form, and as the coloured
    // text to display. A threshold of 0 or less leaves this part empty.
    if (TooltipData->ThreshHold > 0)
        points =
            texts.FormatPlural(RewardPopoverScorePointsKey, TooltipData->ThreshHold,
                               UIHelper::ColorText(std::to_string(TooltipData->ThreshHold), _descriptionPointsColor));
    std::string players;
    // A limit below 1 adds no player text, 1 takes the singular key, and 2 or more the plural one.
    if (TooltipData->MaxUsers >= 1)
        players = texts.FormatString(
            TooltipData->MaxUsers > 1 ? RewardPopoverMaxUsersKeyPlural : RewardPopoverMaxUsersKeySingular,
            _descriptionMaxUsersColor.ToHex(), TooltipData->MaxUsers, texts.GetString(TooltipData->BracketNameKey));
    return points + " " + players;
}

void TopRunBracketRewardTooltip::OnInitialize(const Shared<TopRunRewardsTooltipData>& data) {
    // The widgets stay with the tooltip and are reused, so that nothing that they spawned is destroyed under a pool.
    size_t shown = 0;
    for (const Shared<RewardItemData>& reward : data->Rewards) {
        if (!reward || !_rewardInfoWidgetTemplate || !_spawner)
            continue;
        // `shown` never exceeds the list's size, so one push is enough here. Opening with 3
        // rewards spawns three widgets; a later opening with 1 reuses the first, and one with 4
        // spawns a single extra.
        if (shown == _rewardInfoWidgets.size())
            _rewardInfoWidgets.push_back(_spawner->Spawn(_rewardInfoWidgetTemplate));
        // The reference is taken after the push, which may move the vector's elements. A slot
        // whose widget is null is still counted, so later rewards go to the following slots.
        const Ref<BaseRewardWidget>& widget = _rewardInfoWidgets[shown++];
        if (!widget)
            continue;
        widget->Owner().SetActive(true);
        widget->SetData(*reward);
    }
    // Hides what is left over from an earlier, longer reward list.
    for (size_t index = shown; index < _rewardInfoWidgets.size(); ++index)
        if (_rewardInfoWidgets[index])
            _rewardInfoWidgets[index]->Owner().SetActive(false);
    SetTexts();
}

void TopRunBracketRewardTooltip::SetTexts() {
    // The labels get functions instead of finished strings, and these capture `this`, so the
    // tooltip has to outlive any call to them.
    if (_titleLocalized)
        _titleLocalized->SetText([this] { return GetTitle(); });
    if (_descriptionLocalized)
        _descriptionLocalized->SetText([this] { return GetDescription(); });
}

void TopRunBracketRewardTooltip::OnDisable() {
    SimpleTooltip::OnDisable();
    for (const Ref<BaseRewardWidget>& widget : _rewardInfoWidgets)
        if (widget)
            widget->Owner().SetActive(false);
}

VORN_REFLECT(TopRunBracketRewardTooltip, SimpleTooltip<TopRunRewardsTooltipData>) {
    FIELDS(_titleLocalized, _descriptionLocalized, _descriptionPointsColor, _descriptionMaxUsersColor,
           _rewardInfoWidgetTemplate, _spawner);
}

} // namespace VORN::Tarnox
