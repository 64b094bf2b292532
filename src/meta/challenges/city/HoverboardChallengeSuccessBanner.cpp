/*
 * Extends the tip banner with a shop button and a delayed hint for a player without hoverboards.
 * `OnCreate` and `OnDestroy` pair the click listener, `SetData` checks the wallet and may start
 * the wait, and the wait ends in a forced tooltip at the anchor. A click opens the
 * not-enough-currency flow for hoverboards.
 */
#include "meta/challenges/city/HoverboardChallengeSuccessBanner.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "meta/base/tooltips/GenericTooltipData.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/economy/WalletModel.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void HoverboardChallengeSuccessBanner::OnCreate() {
    if (_buyHoverboardButton)
        _buyHoverboardButton->OnClick.Add(this, &HoverboardChallengeSuccessBanner::OnHoverboardButtonClicked);
}

void HoverboardChallengeSuccessBanner::OnDestroy() {
    if (_buyHoverboardButton)
        _buyHoverboardButton->OnClick.RemoveAll(this);
    // The pending callback captures `this`, so the wait must not outlive the component.
    _tooltipWait.Kill();
}

void HoverboardChallengeSuccessBanner::SetData(const Shared<ChallengeUIData>& uiData) {
    ChallengeSuccessBanner::SetData(uiData);
    // A balance of 0 starts the wait; with 1 board this call starts none.
    if (AppManagers::Profiles().Current->Wallet->GetCurrency(CurrencyType::Hoverboards) <= 0)
        WaitAndShowTooltip();
}

void HoverboardChallengeSuccessBanner::WaitAndShowTooltip() {
    // Calling `SetData` again restarts the delay, so two quick calls lead to one tooltip rather
    // than two.
    _tooltipWait.Kill();
    // Game time, as the other tooltips of the home screens wait.
    _tooltipWait = Tween::Delay(*this, _tooltipDisplayDelay, [this] {
        // Checked when the delay ends, not when it starts, because the anchor is dereferenced
        // below.
        if (!_noBoardsTooltipAnchor)
            return;
        auto data = New<GenericTooltipData>();
        data->LocalizedText = TooltipLocalesRaw(_tooltipLocalizationKey);
        data->Anchor = TooltipArrowAnchor::TopRight;
        AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, *_noBoardsTooltipAnchor,
                                                 GetTransform(), data);
    });
}

void HoverboardChallengeSuccessBanner::OnHoverboardButtonClicked() {
    SystemProvider::Instance()->GetSystem<NotEnoughCurrencySystem>()->Show(CurrencyType::Hoverboards);
}
VORN_REFLECT(HoverboardChallengeSuccessBanner, ChallengeSuccessBanner) {
    FIELDS(_buyHoverboardButton, _noBoardsTooltipAnchor, _tooltipLocalizationKey, _tooltipDisplayDelay);
}

} // namespace VORN::Tarnox
