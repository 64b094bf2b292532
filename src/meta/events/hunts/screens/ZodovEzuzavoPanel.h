#pragma once

#include "meta/events/live/screens/DailyEventPanels.h"

#include <deque>
#include <vector>

namespace VORN {
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

class AdsButtonWidget;
class CharacterActionButtonWidget;
class PriceDisplay;
class WordHuntStateWidget;

/// Where a character of the hunt's row stands; its animator has a trigger of each name.
enum class HuntCharacterPosition { Past = -2, Previous = -1, Active = 0, Next = 1, Future = 2 };

/// One character of the row, shown in one of the panel's character images. Its image stays in the `Past` look, out of
/// sight, until its outfit has loaded; a failed load leaves it at `Past`, to be released. Only the `Active` character
/// animates.
class HuntCharacterInfo : public Trackable {
public:
    HuntCharacterInfo(std::string characterId, Ref<CharacterRenderImage> renderImage);

    /// Loads that outfit in the menu's look; once loaded, the image moves to the position.
    void Load(const CharacterOutfitIdentifier& assetId);
    void SetPosition(HuntCharacterPosition position);
    HuntCharacterPosition Position() const { return _position; }
    /// Stops the load and hides the image.
    void Cancel();

    std::string CharacterId;
    Ref<CharacterRenderImage> RenderImage;

private:
    void HandleLoaded();
    void HandleLoadFailed();
    void RemoveListeners();
    void ApplyPosition() const;

    Ref<Animator> _imageAnimator; ///< On the image's object; may be none.
    CharacterOutfitIdentifier _assetId;
    bool _loadingCancelled = false;
    bool _loaded = false;
    HuntCharacterPosition _position = HuntCharacterPosition::Past;
};

/// The weekend's daily event: a row of the hunted characters (the one before, the one hunted, the next and the one
/// after that), the hunted name's letters, whether the one before was spelt, the hunted character's button and a skip
/// to the next name for keys or a video.
class ZodovEzuzavoPanel final : public DailyEventPanel {
public:
    void SetData(std::string eventId) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelsRoot) override;
    void Cleanup() override;

    /// The skip's two ways, as its buttons call them.
    void SkipWithCurrency();
    void HandleAdSkipWatched();
    /// The characters shown and where; `Past` ones are gone at the next refresh.
    const std::vector<Shared<HuntCharacterInfo>>& HuntCharacters() const { return _huntCharactersInfo; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void PrepareCharacter(const std::string& characterId, HuntCharacterPosition position);
    void PrepareFutureCharacter();
    void ReleaseCharacters(bool onlyPast);
    void SetupAdButton();
    void RemoveAdListeners();
    void RefreshHuntElements();
    void RefreshSkipButtons();
    void HandleSkipped();
    int CurrentIndex() const;

    Ref<SceneObject> _characterHuntDisplay;
    Ref<WordHuntStateWidget> _characterHuntState;
    Ref<SceneObject> _characterSkipGroup;
    Ref<VORNButton> _characterSkipKeys;
    Ref<PriceDisplay> _characterSkipPriceDisplay;
    Ref<SceneObject> _characterSkipAds;
    Ref<AdsButtonWidget> _characterSkipAdsButton;
    std::vector<Ref<CharacterRenderImage>> _characterRenderImages; ///< Up to four: the row's places.
    Ref<SceneObject> _previousCompletedCheck;
    Ref<CharacterActionButtonWidget> _characterButton; ///< May be unset.

    std::deque<Ref<CharacterRenderImage>> _freeRenderImages;
    std::vector<Shared<HuntCharacterInfo>> _huntCharactersInfo;
    bool _isAdAvailable = true;
    Ref<Camera> _renderCamera;
    Ref<Transform> _modelsRoot;
};

} // namespace VORN::Tarnox
