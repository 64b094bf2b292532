#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"

#include <optional>

namespace VORN::Tarnox {

class LegacyEventLibrary;
class PriceDisplay;
class RewardMultiplierAdWatchingControl;
class RichTextLocalized;
class SeasonHuntTokenImageLoader;
struct RewardItemData;

/// The text panel under a reward screen's model: a title and subtitle for the reward's type and, for a reward that
/// carries a multiplier of 2 or more, the offer of a video that multiplies it. After a watched video it grants the
/// extra amount and shows the multiplied details. Its screen shows it before `SetData` and hides it after `Cleanup`.
class RewardDetailsWidget final : public Component {
public:
    static constexpr int MinimumMultiplier = 2;
    static constexpr const char* BoardUnlockedKey = "ui.boards.youUnlocked";
    static constexpr const char* EventCoinsAmountKey = "ui.eventCoins.amountEventCoins";
    static constexpr const char* SeasonHuntTokensRewardText = "products.seasonHuntTokens.rewardText";
    static constexpr const char* SeasonHuntTokensRewardSubtitle = "products.seasonHuntTokens.rewardSubtitle";

    /// `multiplier` replaces the reward's own.
    void SetData(const Shared<RewardItemData>& reward, bool isSeasonHuntReward,
                 std::optional<int> multiplier = std::nullopt);
    void Cleanup();
    void ShowRewardDetails(const Shared<RewardItemData>& reward);
    void ShowMultiplierRewardInfo(const RewardItemData& reward);

    Shared<RewardItemData> DisplayedReward; ///< On show; may be null.

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void ShowCurrencyDetails(const RewardItemData& reward);
    void ShowTokenInfo(const Ref<RichTextLocalized>& description, const Ref<RichTextLocalized>& subtitle,
                       CurrencyType tokenType, int value);
    void ShowTrophyDetails(const RewardItemData& reward);
    void ShowBoardDetails(const RewardItemData& reward);
    void ShowCityDetails();
    void ShowSeasonTokenDetails(const RewardItemData& reward);
    void ShowScoreMultiplierDetails(const RewardItemData& reward);
    void HandleRewardedAdSuccess(const Shared<RewardItemData>& reward);
    void HandleRewardedAdFailure();
    void HideAdControl();
    void Unsubscribe();

    Ref<SceneObject> _detailsInfoRoot;
    Ref<SceneObject> _multiplierInfoRoot;
    Ref<SceneObject> _sharedGroupRoot;
    Ref<RichTextLocalized> _rewardHeaderText;
    Ref<RichTextLocalized> _rewardText;
    Ref<RichTextLocalized> _rewardSubtitleText;
    Ref<PriceDisplay> _tokenProgressDisplay;
    Ref<SceneObject> _eventCoinsRoot;
    Ref<RichTextLocalized> _ecCityText;
    Ref<RichTextLocalized> _ecAmountText;
    Ref<SceneObject> _seasonHuntTitle;
    Ref<SeasonHuntTokenImageLoader> _seasonHuntImage;
    Ref<RichTextLocalized> _multipliedRewardHeaderText;
    Ref<RichTextLocalized> _multipliedRewardDescriptionText;
    Ref<RichTextLocalized> _multipliedRewardSubtitleText;
    Ref<RewardMultiplierAdWatchingControl> _adWatchingControl;
    int _currentMultiplier = 0;
    Ref<LegacyEventLibrary> _eventLibrary;
};

} // namespace VORN::Tarnox
