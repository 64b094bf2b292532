/*
 * Takes one character image through loading and the places of the hunt's row. `Load` subscribes to
 * the image's two events and requests the outfit; `HandleLoaded` or `HandleLoadFailed` ends the
 * wait, and `ApplyPosition` turns the stored position into animator calls. `_loaded` holds those
 * calls back until then, so a position may be set while the outfit is still loading. `Cancel`
 * drops the listeners and raises `_loadingCancelled`, which the next `Load` clears.
 */
#include "meta/events/hunts/screens/HuntCharacterInfo.h"

#include <algorithm>

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/widgets/SkinnableItemActionButton.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/screens/WordHuntStateWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/Currency.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/WordHuntModel.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

constexpr const char* PositionParameter = "Position";

const char* TriggerOf(HuntCharacterPosition position) {
    switch (position) {
    case HuntCharacterPosition::Past: return "Past";
    case HuntCharacterPosition::Previous: return "Previous";
    case HuntCharacterPosition::Active: return "Active";
    case HuntCharacterPosition::Next: return "Next";
    case HuntCharacterPosition::Future: return "Future";
    }
    return "Past";
}
} // namespace

// `_imageAnimator` reads the member `RenderImage`, as the parameter has been moved from by then.
// Members are initialised in declaration order, so `RenderImage` must stay declared before it.
HuntCharacterInfo::HuntCharacterInfo(std::string characterId, Ref<CharacterRenderImage> renderImage)
    : CharacterId(std::move(characterId)), RenderImage(std::move(renderImage)),
      _imageAnimator(RenderImage->GetComponent<Animator>()) {}

void HuntCharacterInfo::Load(const CharacterOutfitIdentifier& assetId) {
    _assetId = assetId;
    _loadingCancelled = false;
    _loaded = false;
    RenderImage->Owner().SetActive(true);
    // Subscribed before `ShowCharacter`, so an outcome reported during that call is not missed.
    RenderImage->OnCharacterLoaded.Add(this, [this](const Ref<MenuCharacter>&) { HandleLoaded(); });
    RenderImage->OnCharacterLoadFailed.Add(this, &HuntCharacterInfo::HandleLoadFailed);
    RenderImage->ShowCharacter(assetId, OutfitVisualMode::Menu, false);
    // If a callback already ran inside `ShowCharacter`, this only applies the same `_position`
    // again, which is `Past` after a failure.
    if (!RenderImage->IsLoading())
        HandleLoaded(); // Already the image's character.
}

void HuntCharacterInfo::HandleLoaded() {
    RemoveListeners();
    if (_loadingCancelled)
        return;
    _loaded = true;
    ApplyPosition();
}

// The image leaves the row and goes back to the free ones at the next refresh.
void HuntCharacterInfo::HandleLoadFailed() {
    RemoveListeners();
    if (_loadingCancelled)
        return;
    _position = HuntCharacterPosition::Past;
    // Here the flag means that the wait is over, not that an outfit is there; `ApplyPosition`
    // copes with a missing character.
    _loaded = true;
    ApplyPosition();
}

void HuntCharacterInfo::RemoveListeners() {
    RenderImage->OnCharacterLoaded.RemoveAll(this);
    RenderImage->OnCharacterLoadFailed.RemoveAll(this);
}

// While loading, the position is only stored: `Next` set then is applied by `HandleLoaded` as
// integer 1 and trigger "Next".
void HuntCharacterInfo::SetPosition(HuntCharacterPosition position) {
    _position = position;
    if (_loaded)
        ApplyPosition();
}

void HuntCharacterInfo::ApplyPosition() const {
    // Only the hunted character moves; the others stand still in their pose.
    if (const Ref<MenuCharacter> character = RenderImage->Character();
        character && character->CharacterGraphics() && character->CharacterGraphics()->Animator()) {
        if (_position == HuntCharacterPosition::Active)
            character->CharacterGraphics()->UnpauseAnimator();
        else
            character->CharacterGraphics()->PauseAnimator();
    }
    if (!_imageAnimator)
        return;
    // Written before the trigger, so the parameter already holds the new place, from -2 to 2, when
    // the trigger is raised.
    _imageAnimator->SetInteger(PositionParameter, static_cast<int>(_position));
    _imageAnimator->SetTrigger(TriggerOf(_position));
}

void HuntCharacterInfo::Cancel() {
    _loadingCancelled = true;
    RemoveListeners();
    // Triggered directly, since `ApplyPosition` would use `_position`, which a cancel leaves
    // unchanged.
    if (_imageAnimator)
        _imageAnimator->SetTrigger(TriggerOf(HuntCharacterPosition::Past));
}

} // namespace VORN::Tarnox
