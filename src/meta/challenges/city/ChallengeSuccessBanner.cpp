/*
 * Shows a challenge's tip in the banner's label. `SetData` stores the record and hands the label a
 * callback, which asks `GetLocalizedTip` for the string.
 */
#include "meta/challenges/city/ChallengeSuccessBanner.h"

#include "core/Reflect.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/economy/WalletModel.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void ChallengeSuccessBanner::SetData(const Shared<ChallengeUIData>& uiData) {
    _challengeUIData = uiData;
    // The callback reads the stored record when it runs, not a copy of the tip, so the assignment
    // comes first.
    if (_tipText)
        _tipText->SetText([this] { return GetLocalizedTip(); });
}

std::string ChallengeSuccessBanner::GetLocalizedTip() const {
    // A null record or an empty key gives an empty string without a localization lookup.
    if (!_challengeUIData || _challengeUIData->TapToPlayTipKey.empty())
        return {};
    return AppManagers::Localization().GetString(_challengeUIData->TapToPlayTipKey);
}

VORN_REFLECT(ChallengeSuccessBanner, Component) {
    FIELD(_tipText);
}

} // namespace VORN::Tarnox
