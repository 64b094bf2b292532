/*
 * Fills the row of hunted characters and keeps it in step with CharacterHuntManager, whose set and
 * current word index decide who stands where. SetData rebuilds the whole row; a skip, by currency
 * or by a watched ad, ends in HandleSkipped, which moves the shown characters down one place and
 * loads only the newcomer. Render images are pooled: PrepareCharacter takes one from
 * _freeRenderImages for an entry of _huntCharactersInfo, and ReleaseCharacters gives it back. The
 * hunt must have moved on before HandleSkipped runs, since the index is read afresh from it.
 */
#include "meta/events/hunts/screens/ZodovEzuzavoPanel.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/widgets/CharacterActionButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/screens/HuntCharacterInfo.h"
#include "meta/events/hunts/screens/WordHuntStateWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/economy/Currency.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/WordHuntModel.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>

namespace VORN::Tarnox {

void ZodovEzuzavoPanel::OnCreate() {
    if (_characterSkipKeys)
        _characterSkipKeys->OnClick.Add(this, &ZodovEzuzavoPanel::SkipWithCurrency);
}

// The listeners are bound to this panel, so they must be gone before it is.
void ZodovEzuzavoPanel::OnDestroy() {
    if (_characterSkipKeys)
        _characterSkipKeys->OnClick.RemoveAll(this);
    RemoveAdListeners();
}

// The hunt's index held within the set: 5 in a set of five gives 4, and -1 gives 0. An empty set
// also gives 0, because the inner max keeps the upper bound from falling below the lower, which
// std::clamp does not allow. Callers must check for an empty set before indexing with the result.
int ZodovEzuzavoPanel::CurrentIndex() const {
    const int size = static_cast<int>(AppManagers::CharacterHunt().GetCharacterSet().size());
    return std::clamp(AppManagers::CharacterHunt().GetCurrentWordIndex(), 0, std::max(size - 1, 0));
}

void ZodovEzuzavoPanel::SetData(std::string eventId) {
    DailyEventPanel::SetData(std::move(eventId));
    if (_characterHuntDisplay)
        _characterHuntDisplay->SetActive(true);
    CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    // Refreshed before the set and the index are read, so that the row is built from the hunt's
    // present state.
    hunt.Refresh();
    const std::vector<std::string>& set = hunt.GetCharacterSet();
    if (set.empty()) {
        if (_characterHuntDisplay)
            _characterHuntDisplay->SetActive(false);
        return;
    }
    // A full release comes first, so that each image is free again for the row built below.
    ReleaseCharacters(false);
    const int index = CurrentIndex();
    // In a set of five with index 1, this prepares 0 as Previous, 2 as Next and 1 as Active, and
    // PrepareFutureCharacter adds 3 as Future. At either end of the set the missing neighbour is
    // left out.
    if (index > 0)
        PrepareCharacter(set[static_cast<size_t>(index - 1)], HuntCharacterPosition::Previous);
    if (index + 1 < std::ssize(set))
        PrepareCharacter(set[static_cast<size_t>(index + 1)], HuntCharacterPosition::Next);
    PrepareCharacter(set[static_cast<size_t>(index)], HuntCharacterPosition::Active);
    PrepareFutureCharacter();
    SetupAdButton();
    RefreshHuntElements();
}

void ZodovEzuzavoPanel::ReleaseCharacters(bool onlyPast) {
    // The predicate does work as well as decide. std::erase_if calls it once for each entry, so a
    // load is cancelled and its image returned just once.
    std::erase_if(_huntCharactersInfo, [&](const Shared<HuntCharacterInfo>& info) {
        if (onlyPast && info->Position() != HuntCharacterPosition::Past)
            return false;
        info->Cancel();
        _freeRenderImages.push_back(info->RenderImage);
        return true;
    });
    if (!onlyPast) {
        // A full release replaces the queue instead of adding to it, so the images pushed above
        // are not queued twice. This is also what first fills the queue, when there are no entries
        // yet to give images back.
        _freeRenderImages.assign(_characterRenderImages.begin(), _characterRenderImages.end());
        for (const Ref<CharacterRenderImage>& image : _characterRenderImages)
            image->Owner().SetActive(false);
    }
}

void ZodovEzuzavoPanel::PrepareCharacter(const std::string& characterId, HuntCharacterPosition position) {
    // With no image free the character is silently left out of the row, so callers release before
    // they prepare.
    if (_freeRenderImages.empty())
        return;
    const Ref<CharacterRenderImage> image = _freeRenderImages.front();
    _freeRenderImages.pop_front();
    if (_renderCamera)
        image->SetRenderElements(_renderCamera, _modelsRoot);
    const auto info = New<HuntCharacterInfo>(characterId, image);
    // Listed before its load starts, so that ReleaseCharacters and Cleanup can reach it to cancel.
    _huntCharactersInfo.push_back(info);
    info->SetPosition(position);
    info->Load(AppManagers::Characters().GetHuntCharacterBundle(characterId));
}

void ZodovEzuzavoPanel::PrepareFutureCharacter() {
    CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (_characterHuntState && profile && profile->CharacterHunt)
        _characterHuntState->SetData(profile->CharacterHunt->ToWordHuntModel(), &hunt.CharacterHuntInstance);
    // Past characters give their images back first; with four images in use, the newcomer would
    // otherwise find none.
    ReleaseCharacters(true);
    const std::vector<std::string>& set = hunt.GetCharacterSet();
    const int index = CurrentIndex();
    // The sizes are signed on purpose: a set of one compares 0 < -1, which is false, where an
    // unsigned size would wrap to a huge number. In a set of five, index 2 is the last that has a
    // Future character.
    if (index < std::ssize(set) - 2)
        PrepareCharacter(set[static_cast<size_t>(index + 2)], HuntCharacterPosition::Future);
}

void ZodovEzuzavoPanel::SetupAdButton() {
    if (!_characterSkipAdsButton)
        return;
    // This runs again after each watched ad, so the old listeners go first; otherwise one video
    // would be handled twice.
    RemoveAdListeners();
    const Shared<AdPlacementData> placement =
        AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::SkipCharacterID);
    if (!placement)
        return;
    _characterSkipAdsButton->Initialize(placement, Ads::RequestType::Single);
    _characterSkipAdsButton->OnWatchedAdSuccess.Add(this, &ZodovEzuzavoPanel::HandleAdSkipWatched);
    _characterSkipAdsButton->OnWatchedAdFailure.Add(this, [this] {
        SetupAdButton();
        RefreshSkipButtons();
    });
    // A failed request turns the offer to keys, as RefreshSkipButtons shows the ad only while this
    // flag is true.
    _characterSkipAdsButton->OnAdRequestFailure.Add(this, [this] {
        _isAdAvailable = false;
        RefreshSkipButtons();
    });
}

void ZodovEzuzavoPanel::RemoveAdListeners() {
    if (!_characterSkipAdsButton)
        return;
    _characterSkipAdsButton->OnWatchedAdSuccess.RemoveAll(this);
    _characterSkipAdsButton->OnWatchedAdFailure.RemoveAll(this);
    _characterSkipAdsButton->OnAdRequestFailure.RemoveAll(this);
}

void ZodovEzuzavoPanel::RefreshHuntElements() {
    CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    // At index 0 there is no character before the hunted one, so the check stays hidden whatever
    // the profile says.
    if (_previousCompletedCheck)
        _previousCompletedCheck->SetActive(profile && profile->CharacterHunt &&
                                           profile->CharacterHunt->HasCompletedPreviousCharacter && CurrentIndex() > 0);
    RefreshSkipButtons();
    if (!_characterButton)
        return;
    const std::vector<std::string>& set = hunt.GetCharacterSet();
    // The empty test guards the lookup, since CurrentIndex gives 0 even when there is nothing to
    // index.
    const Shared<AvailableCharacter> active =
        set.empty() ? nullptr : AppManagers::Characters().GetCharacter(set[static_cast<size_t>(CurrentIndex())]);
    _characterButton->Owner().SetActive(active != nullptr);
    if (!active)
        return;
    _characterButton->Initialize(active);
    _characterButton->SetSelectedSkin(active->GetLastSelectedOutfitOrDefault());
    _characterButton->Show();
}

void ZodovEzuzavoPanel::RefreshSkipButtons() {
    CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    const bool canSkip = hunt.CanSkipCharacter();
    if (_characterSkipGroup)
        _characterSkipGroup->SetActive(canSkip);
    if (!canSkip)
        return;
    // The two ways exclude each other: the keys button shows exactly when the ad is not on offer.
    const bool byAd = _isAdAvailable && _characterSkipAdsButton && hunt.IsSkipByAdOffered();
    if (_characterSkipAds)
        _characterSkipAds->SetActive(byAd);
    if (_characterSkipKeys)
        _characterSkipKeys->Owner().SetActive(!byAd);
    // Without a cost the display keeps the price it last had.
    if (const Shared<Currency> cost = hunt.GetCharacterHuntSkipCost(); cost && _characterSkipPriceDisplay)
        _characterSkipPriceDisplay->SetPrice(*cost, false);
}

void ZodovEzuzavoPanel::SkipWithCurrency() {
    // The offer is this panel's to close, as it tells of each purchase and of its Close; once the player has bought
    // what was missing, the skip is tried again.
    const ShortfallOffer offer{.Show = true, .Closed = Delegate<bool>(this, [this](bool success) {
                                                 AppManagers::Shop().DismissShortfallOffer(true);
                                                 if (success)
                                                     SkipWithCurrency();
                                             })};
    // Skipped means the hunt has already moved on. Unavailable only redraws, to match what the
    // hunt now allows. NotEnoughCurrency needs nothing here, because the offer's Closed callback
    // carries on from there.
    switch (AppManagers::CharacterHunt().TrySkipWithCurrency(offer)) {
    case CharacterHuntManager::SkipResult::Skipped: HandleSkipped(); break;
    case CharacterHuntManager::SkipResult::Unavailable: RefreshHuntElements(); break;
    case CharacterHuntManager::SkipResult::NotEnoughCurrency: break;
    }
}

void ZodovEzuzavoPanel::HandleAdSkipWatched() {
    // The listeners come off before the hunt moves, so a repeated success event cannot skip a
    // second character. SetupAdButton puts them back once the row has moved.
    RemoveAdListeners();
    AppManagers::CharacterHunt().CharacterHuntCharacterSkipped();
    HandleSkipped();
    SetupAdButton();
    RefreshSkipButtons();
}

void ZodovEzuzavoPanel::HandleSkipped() {
    // Hidden only for the move; RefreshHuntElements shows the group again if the hunt still allows
    // a skip.
    if (_characterSkipGroup)
        _characterSkipGroup->SetActive(false);
    for (const Shared<HuntCharacterInfo>& info : _huntCharactersInfo) {
        // Stepping down by one relies on the enum's values being consecutive in row order with
        // Past lowest, where the max stops. When the index goes from 1 to 2 in a set of five,
        // characters 0 to 3 become Past, Previous, Active and Next; then 0 gives up its image and
        // 4 comes in as Future.
        const int down =
            std::max(static_cast<int>(info->Position()) - 1, static_cast<int>(HuntCharacterPosition::Past));
        info->SetPosition(static_cast<HuntCharacterPosition>(down));
    }
    PrepareFutureCharacter();
    RefreshHuntElements();
}

void ZodovEzuzavoPanel::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelsRoot) {
    // Kept as well as passed on, because PrepareCharacter hands them again to each image it takes.
    _renderCamera = renderCamera;
    _modelsRoot = modelsRoot;
    for (const Ref<CharacterRenderImage>& image : _characterRenderImages)
        image->SetRenderElements(renderCamera, modelsRoot);
}

void ZodovEzuzavoPanel::Cleanup() {
    RemoveAdListeners();
    // Loads are cancelled before the images they were given are cleaned up. The entries stay
    // listed until the next full release.
    for (const Shared<HuntCharacterInfo>& info : _huntCharactersInfo)
        info->Cancel();
    for (const Ref<CharacterRenderImage>& image : _characterRenderImages)
        image->Cleanup();
}

VORN_REFLECT(ZodovEzuzavoPanel, DailyEventPanel) {
    FIELDS(_characterHuntDisplay, _characterHuntState, _characterSkipGroup, _characterSkipKeys,
           _characterSkipPriceDisplay, _characterSkipAds, _characterSkipAdsButton, _characterRenderImages,
           _previousCompletedCheck, _characterButton);
}

} // namespace VORN::Tarnox
