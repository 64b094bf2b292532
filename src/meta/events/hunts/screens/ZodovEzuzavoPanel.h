#pragma once

#include "meta/events/hunts/screens/HuntCharacterInfo.h"
#include "meta/events/live/screens/DailyEventPanel.h"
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
