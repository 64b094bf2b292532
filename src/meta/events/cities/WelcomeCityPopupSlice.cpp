/*
 * Fills the welcome popup from its payload whenever it is about to be shown: images, texts, and
 * either a countdown or the notice that the season has ended. Both tooltip buttons go through one
 * helper that differs only in anchor and text key.
 */
#include "meta/events/cities/WelcomeCityPopupSlice.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "meta/base/tooltips/GenericTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/cities/WelcomeCityPopupStateInfo.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {

void WelcomeCityPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    // Without a payload the popup keeps its earlier content, and the city is not flagged as shown.
    const auto info = Payload<WelcomeCityPopupStateInfo>();
    if (!info)
        return;
    _cityIdRaw = info->CityId;
    // Flags the manager's featured city, not the payload's id, and does so before the popup is
    // visible.
    AppManagers::Cities().FlagFeaturedCityPopupAsShown();
    _cityIconImageLoader->Request(fmt::format("icon_city_{}_01", _cityIdRaw));
    const std::string tokenImage = fmt::format("hunt_token_{}_preview", info->TokenVisualsId);
    // A token without its own preview gets the default image. The city icon above has no such
    // fallback.
    _tokenImageLoader->Request(Assets::Contains(tokenImage) ? tokenImage : "hunt_token_default_preview");

    const Shared<SeasonHunt> season = AppManagers::SeasonHunt().CurrentSeasonHunt;
    // No current season counts as not ended, so the timer is shown.
    const bool hasEnded = season && season->IsExpired;
    _seasonEndedGroup->SetActive(hasEnded);
    _timerGroup->SetActive(!hasEnded);
    if (!hasEnded)
        _countdownTimer->Init(info->EndSeasonTime);
    // The text is given as a function that reads the id from the member, because the payload is
    // local to this call.
    _headerText->SetText([this] {
        return AppManagers::Localization().FormatString(WelcomeToKey, LocalizationHelper::GetCityName(_cityIdRaw));
    });
    if (_introText)
        _introText->SetText([this] {
            return AppManagers::Localization().FormatString(CityIntroKey, LocalizationHelper::GetCityName(_cityIdRaw));
        });
}

void WelcomeCityPopupSlice::ShowTooltip(Transform& button, const char* textKey) {
    AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::GenericDismissable, button, *_tooltipContainer,
        GenericTooltip::CreateData(TooltipLocalesRaw(textKey), TooltipArrowAnchor::TopCenter));
}

// _cityIdRaw is left out, as PrepareShow fills it.
VORN_REFLECT(WelcomeCityPopupSlice, Slice) {
    FIELDS(_headerText, _introText, _tokenImageLoader, _cityIconImageLoader, _countdownTimer, _tokenButton,
           _eventCoinsButton, _tooltipContainer, _timerGroup, _seasonEndedGroup);
    METHODS(ShowTokenTooltip, ShowEventCoinsTooltip);
}

} // namespace VORN::Tarnox
