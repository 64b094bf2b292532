/*
 * Fills and runs the season's popups: the new season, its end, the explanation and the tier skip.
 * Those that show data read it from the managers or the payload in PrepareShow, so it is fetched
 * again for each showing. The skip popup keeps the chosen manager from PrepareShow until the
 * player confirms, then lets the purchase result decide whether it closes. The tips share
 * SeasonInfoWidget::Init, which SeasonHuntInfoWidget extends with the token picture.
 */
#include "meta/events/season/screens/SeasonPopups.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/SeasonHuntTokenLoaders.h"
#include "meta/events/season/SkipSeasonTierPopupStateInfo.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// Builds the picture's name from the city id: "paris" gives "icon_city_paris_01".
std::string CityPicture(std::string_view cityId) {
    return fmt::format("icon_city_{}_01", cityId);
}

} // namespace

// --- New season ------------------------------------------------------------------------------------------------------

void NewSeasonHuntPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    // The built-in city stands in while none is featured, so that the popup never names nothing.
    _cityId = AppManagers::Cities().GetFeaturedOrBuiltIn();
    // The text function reads _cityId from the popup, so the member has to be set before this
    // call.
    _cityText->SetText([this] { return LocalizationHelper::GetCityName(_cityId); });
    if (_imageLoader)
        _imageLoader->Request(CityPicture(_cityId));
}

// --- Season over -----------------------------------------------------------------------------------------------------

void SeasonOverPopup::OnCreate() {
    Slice::OnCreate();
    if (_claimButton)
        _claimButton->OnClick.Add(this, &SeasonOverPopup::HandleClaim);
}

// Mirrors OnCreate, including its check for an unset button, and takes this popup's listeners off
// the button.
void SeasonOverPopup::OnDestroy() {
    if (_claimButton)
        _claimButton->OnClick.RemoveAll(this);
}

// Claiming exchanges the coins first and leaves afterwards, whatever the exchange brings.
void SeasonOverPopup::HandleClaim() {
    AppManagers::SeasonHunt().ExchangeEventCoins();
    UIManager::Navigation().GoBack();
}

// --- Info ------------------------------------------------------------------------------------------------------------

void SeasonInfoWidget::Init(std::string headerKey, std::string descKey) {
    _headerText->SetKey(std::move(headerKey));
    _descriptionText->SetKey(std::move(descKey));
}

// Init is virtual, so a caller that holds a plain SeasonInfoWidget reference also gets the token
// loaded.
void SeasonHuntInfoWidget::Init(std::string headerKey, std::string descKey) {
    SeasonInfoWidget::Init(std::move(headerKey), std::move(descKey));
    if (_tokenLoader)
        _tokenLoader->LoadToken();
}

void SeasonHuntInfoPopup::PrepareShow() {
    Slice::PrepareShow();
    _cityId = AppManagers::Cities().GetFeaturedOrBuiltIn();
    if (_cityLoader)
        _cityLoader->Request(CityPicture(_cityId));
    if (_tokenLoader)
        _tokenLoader->LoadToken();
    _headerText->SetText([this] { return LocalizationHelper::GetCityName(_cityId); });
    // The position in the list decides the text: entry 0 explains the hunt and entry 1 the event
    // coins. A shorter list or an unset entry just drops its tip, and entries after the second are
    // not touched.
    if (_tipWidgets.size() > 0 && _tipWidgets[0])
        _tipWidgets[0]->Init(HuntHeaderKey, HuntDescriptionKey);
    if (_tipWidgets.size() > 1 && _tipWidgets[1])
        _tipWidgets[1]->Init(EventCoinsHeaderKey, EventCoinsDescriptionKey);

    // No season yet counts as one that is over: there is no end to count down to.
    const Shared<SeasonHunt> hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    const bool expired = !hunt || !hunt->Data || hunt->IsExpired;
    // Exactly one of the two roots is switched on. The timer starts only in the running case,
    // where the test above has shown `hunt` to be set.
    _timerRoot->SetActive(!expired);
    _seasonEndRoot->SetActive(expired);
    if (!expired)
        _timer->Init(hunt->TimeSlot.EndTime, true, {}, true, false);
}

// --- Skip ------------------------------------------------------------------------------------------------------------

void SkipSeasonTierPopup::PrepareShow() {
    Slice::PrepareShow();
    // Opened without a payload (by a link or a script) it offers the current tier of the running season.
    const auto info = Payload<SkipSeasonTierPopupStateInfo>();
    // Held as a plain pointer that the popup does not own. Manager and price both come from the
    // payload when there is one, so the price shown belongs to the manager that will do the skip.
    _seasonHuntManager = info ? info->SeasonHuntManager : &AppManagers::SeasonHunt();
    _skipPriceDisplay->SetPrice(info ? info->SkipPrice : AppManagers::SeasonHunt().GetSkipTierPrice(), false);
}

void SkipSeasonTierPopup::OnConfirmSkip() {
    // The result may arrive after the popup has gone, so the callback holds a Ref and tests it
    // before use. Closing the shortfall offer dismisses it in the shop whichever value `Closed`
    // receives.
    if (_seasonHuntManager)
        // The popup stays under the offer of what is missing, so that the player may confirm again with the currency
        // bought.
        _seasonHuntManager->SkipCurrentTier(
            [self = Ref<SkipSeasonTierPopup>(this)](const PurchaseEventData& result) {
                if (self)
                    self->HandlePurchaseConcluded(result);
            },
            {.Show = true, .Closed = [](bool) { AppManagers::Shop().DismissShortfallOffer(true); }});
}

// Every status except InsufficientFunds closes the popup, whether or not the purchase succeeded.
void SkipSeasonTierPopup::HandlePurchaseConcluded(const PurchaseEventData& purchaseEventData) {
    if (purchaseEventData.Status != PurchaseStatus::InsufficientFunds)
        Close();
}

void SkipSeasonTierPopup::Close() {
    UIManager::Navigation().GoBack();
}

VORN_REFLECT(NewSeasonHuntPopupSlice, Slice) {
    FIELDS(_cityText, _imageLoader);
}
VORN_REFLECT(SeasonOverPopup, Slice) {
    FIELDS(_claimButton);
    METHOD(HandleClaim);
}
VORN_REFLECT(SeasonInfoWidget, Component) {
    FIELDS(_headerText, _descriptionText);
}
VORN_REFLECT(SeasonHuntInfoWidget, SeasonInfoWidget) {
    FIELDS(_tokenLoader);
}
VORN_REFLECT(SeasonHuntInfoPopup, Slice) {
    FIELDS(_headerText, _cityLoader, _tokenLoader, _tipWidgets, _timer, _timerRoot, _seasonEndRoot);
}
VORN_REFLECT(SkipSeasonTierPopup, Slice) {
    FIELDS(_skipPriceDisplay);
    METHODS(OnConfirmSkip, Close);
}

} // namespace VORN::Tarnox
