/*
 * Shows the tutorial's texts and the double-tap hand when the run's channels ask for them.
 * Listeners live from PrepareShow to PrepareHide. The hand goes when a board is used, when its
 * clip has run or when the screen hides, and HideDoubleTapAnimation serves all three. It also
 * lowers IsShowingHoverboardTutorialUI, by which TutorialSystem knows whether a board was used
 * during the lesson.
 */
#include "runner/flow/tutorial/TutorialSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "engine/animation/Animation.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "runner/flow/tutorial/TutorialSystem.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/FadingText.h"

namespace VORN::Tarnox {

void TutorialSlice::PrepareShow() {
    Slice::PrepareShow();
    _tutorialSystem = SystemProvider::Instance()->GetSystem<TutorialSystem>();
    const auto general = GameDataManager::Instance().General();
    _forceHoverboardInteraction = general && general->ForceTutorialHoverboardInteraction;
    _eventLibrary->DisplayFreshMoves->AddListener(this, &TutorialSlice::ShowFreshMovesText);
    _eventLibrary->DisplayDoubleTapForHoverboard->AddListener(this, &TutorialSlice::ShowDoubleTapAnimation);
    _eventLibrary->DisplayYouRock->AddListener(this, &TutorialSlice::ShowYouRockText);
    _eventLibrary->HoverboardEnabled->AddListener(this, &TutorialSlice::HideDoubleTapAnimation);
    // The second listener on this channel: one event shows both the hand and its words.
    _eventLibrary->DisplayDoubleTapForHoverboard->AddListener(this, &TutorialSlice::ShowDoubleTabText);
    if (_forceHoverboardInteraction)
        _eventLibrary->HoverboardEnabled->AddListener(this, [this] { _text->ShowText({}); });
    // Starts each showing with no hand, no text and the shared flag down.
    HideDoubleTapAnimation();
}

void TutorialSlice::PrepareHide() {
    Slice::PrepareHide();
    const LegacyEventLibrary& channels = *_eventLibrary;
    // Removal goes by owner, so naming a channel once takes off all the listeners this screen
    // added to it.
    for (const Ref<EventChannel>& channel : {channels.DisplayFreshMoves, channels.DisplayYouRock,
                                             channels.DisplayDoubleTapForHoverboard, channels.HoverboardEnabled})
        channel->RemoveListeners(this);
    HideDoubleTapAnimation();
}

void TutorialSlice::ShowPraise(const char* key) {
    _text->ShowText(AppManagers::Localization().GetString(key), _displayTime, _fadeTime);
}

void TutorialSlice::ShowDoubleTabText() {
    _text->ShowText(AppManagers::Localization().GetString(DoubleTapForHoverboardKey));
}

void TutorialSlice::ShowDoubleTapAnimation() {
    _tutorialSystem->IsShowingHoverboardTutorialUI = true;
    _hoverboardAnimation->Owner().SetActive(true);
    if (!_hoverboardAnimation->IsPlaying())
        _hoverboardAnimation->Play();
    // A repeated request starts the wait anew. With a clip of 2 seconds and a second request after
    // 1.5, the hand goes at 3.5 instead of 2.
    StopRoutine(_hideRoutine);
    _hideRoutine = StartRoutine(HideAfterClip());
}

Routine TutorialSlice::HideAfterClip() {
    // Real seconds, because the forced lesson runs in slow motion, which would stretch a scaled
    // wait.
    co_await WaitRealSeconds{_hoverboardAnimation->Clip->Length};
    // Cleared first, or HideDoubleTapAnimation would stop the very routine that is calling it.
    _hideRoutine = 0;
    HideDoubleTapAnimation();
}

void TutorialSlice::HideDoubleTapAnimation() {
    StopRoutine(std::exchange(_hideRoutine, 0));
    _hoverboardAnimation->Owner().SetActive(false);
    if (_tutorialSystem)
        _tutorialSystem->IsShowingHoverboardTutorialUI = false;
    _text->ShowText({});
}

VORN_REFLECT(TutorialSlice, Slice) {
    FIELDS(_text, _displayTime, _fadeTime, _hoverboardAnimation);
}

} // namespace VORN::Tarnox
