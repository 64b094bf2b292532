#include "meta/challenges/screens/CrewChallengeButtonParts.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/crew/AvailableBoard.h"
#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/PurchaseError.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox::CrewChallengeButtonParts {

DateTime Now() {
    return AppCore::Time().ClientLocalTime();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

/// The game data's scaling of a skip's price by the rest that is left; null keeps the listed prices.
const CurrencyConversionData* SkipCurve() {
    const auto challenges = GameDataManager::Instance().Challenges();
    return challenges ? challenges->Common.SkipCooldownConfiguration.get() : nullptr;
}

/// The challenge's icon on the button; none without one.
void RequestIcon(const Ref<ImageLoader>& loader, const Shared<ChallengeUIData>& uiData) {
    if (!loader)
        return;
    const bool show = uiData && !uiData->Icon.empty();
    loader->Owner().SetActive(show);
    if (show)
        loader->Request(uiData->Icon);
}

/// A label with a localized text takes the line as its provider, which it asks again at each change of language: the
/// button hears of no such change, and a player may make one while the screen is open.
void ShowCooldownText(const Ref<SceneObject>& element, const Ref<TextLabel>& text, int seconds) {
    if (seconds < 1) {
        SetActive(element, false);
        return;
    }
    if (!text)
        return;
    const auto line = [seconds] {
        return AppManagers::Localization().FormatString(CharacterCrewActionButtonWidget::CooldownTextKey,
                                                        UIHelper::FormatTime(static_cast<float>(seconds)));
    };
    if (const Ref<BaseLocalized> localized = text->Owner().GetComponent<BaseLocalized>())
        localized->SetText(line);
    else
        text->SetText(line());
}

/// The regular skip is paid here: nothing is charged unless the challenge can still end the rest, and a short wallet
/// opens the offer of what is missing.
void PayAndSkip(const CrewChallengeBinding& challenge, const std::string& itemId, bool isBoard, Trackable* owner,
                const Delegate<>& refresh) {
    if (!challenge.ChallengeRequirements)
        return;
    ChallengeRequirements& requirements = *challenge.ChallengeRequirements;
    const Shared<Currency> cost = isBoard ? requirements.GetBoardSkipCost(itemId, Now(), false, SkipCurve())
                                          : requirements.GetCharacterSkipCost(itemId, Now(), false, SkipCurve());
    const std::string& id = challenge.ChallengeID;
    AppManagers::Shop().Pay({.Price = cost && cost->Value > 0 ? *cost : Currency{},
                             .CanHappen = [&id] { return AppManagers::Challenges().CanSkipCooldown(id); },
                             .Act =
                                 [&] {
                                     AppManagers::Challenges().SkipCooldown(
                                         id, itemId, isBoard,
                                         {owner,
                                          [refresh](const PurchaseEventData& result) {
                                              if (result.Status == PurchaseStatus::Success)
                                                  refresh();
                                          }},
                                         false);
                                 },
                             .Shortfall = {.Show = true}});
}

/// The button has already paid, by currency or by a video: the skip takes the alternative price.
void SkipPaid(const CrewChallengeBinding& challenge, const std::string& itemId, bool isBoard, Trackable* owner,
              const Delegate<>& refresh, PurchaseButton::PurchaseButtonResult result) {
    if (result != PurchaseButton::PurchaseButtonResult::SuccessByAd &&
        result != PurchaseButton::PurchaseButtonResult::RequestedByCurrency)
        return;
    AppManagers::Challenges().SkipCooldown(challenge.ChallengeID, itemId, isBoard,
                                           {owner,
                                            [refresh](const PurchaseEventData& data) {
                                                if (data.Status == PurchaseStatus::Success)
                                                    refresh();
                                            }},
                                           true);
}

void SetUpSkipButton(const Ref<PurchaseButton>& button, const Shared<Currency>& cost,
                     const Delegate<PurchaseButton::PurchaseButtonResult>& handler, const std::string& challengeId) {
    if (!button)
        return;
    // A price of no currency and no video, as a challenge that names no alternative gives, is no price: nothing is
    // free here. A video that may not be watched again today is no price either: the button would pay with nothing.
    const bool byAd = cost && cost->IsAdCost();
    if (!cost || (byAd && AppManagers::AdPlacements().IsAdPlacementCapped(cost->AdPlacement)) ||
        (!byAd && (cost->CurrencyType == CurrencyType::None || cost->Value <= 0))) {
        button->Owner().SetActive(false);
        return;
    }
    button->Owner().SetActive(true);
    button->SetData(*cost, handler, [challengeId] { return AppManagers::Challenges().CanSkipCooldown(challengeId); });
}

} // namespace VORN::Tarnox::CrewChallengeButtonParts
