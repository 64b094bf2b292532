/*
 * Writes a season token reward's amount into the name label, bare or set into a format. SetData
 * stores the reward, lets the base take the season data, and hands the label a callback that
 * builds the text from the stored reward.
 */
#include "meta/store/SeasonHuntTokenRewardContainer.h"

#include "core/Reflect.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

namespace {

using OptionalParts::SetActive;

} // namespace

void SeasonHuntTokenRewardContainer::SetData(const RewardItemData& reward) {
    // Stored first because the text callback reads the amount from this member.
    _rewardItemData = reward;
    if (!SetSeasonData(reward) || !_nameText)
        return;
    SetActive(_nameText, true);
    // In mode None the label stays visible with the text it already has.
    if (HideNameIfAsked() || _nameDisplayMode == NameDisplayMode::None)
        return;
    // Captures this container, which must therefore outlive the label's use of the callback.
    SetNameText([this] { return OnSetTokensAmountTextInternal(); });
}

std::string SeasonHuntTokenRewardContainer::OnSetTokensAmountTextInternal() const {
    // Every mode shows the reward's own amount; `_tokensValue` is no amount of the reward.
    const std::string amount = LocalizationExtensions::ToFormattedNumber(_rewardItemData.Value);
    // For a value of 5 and the format "x{0}", this mode gives "5" and the others "x5".
    if (_nameDisplayMode == NameDisplayMode::ShowOnlyAmount)
        return amount;
    if (_isFormattedString)
        return AppManagers::Localization().FormatString(_amountFormat, amount);
    return Format(_amountFormat, amount);
}

VORN_REFLECT(SeasonHuntTokenRewardContainer, BaseSeasonHuntTokenRewardContainer) {
    FIELDS(_amountFormat, _isFormattedString, _tokenName, _tokensValue);
}

} // namespace VORN::Tarnox
