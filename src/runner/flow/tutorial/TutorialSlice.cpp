#include "runner/flow/tutorial/TutorialSlice.h"

#include "app/AppManagers.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "runner/flow/LegacyEventLibrary.h"
#include "runner/flow/tutorial/TutorialSystem.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/TextWidgets.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {
namespace {

TutorialSystem& Tutorial() {
    return *SystemProvider::Instance()->GetSystem<TutorialSystem>();
}

} // namespace

void TutorialSlice::PrepareShow() {
    Slice::PrepareShow();
    _eventLibrary->DisplayFreshMoves->AddListener(this, [this] { ShowPraise(FreshMovesKey); });
    _eventLibrary->DisplayYouRock->AddListener(this, [this] { ShowPraise(YouRockKey); });
    _eventLibrary->DisplayDoubleTapForHoverboard->AddListener(this, &TutorialSlice::ShowDoubleTapAnimation);
    _eventLibrary->HoverboardEnabled->AddListener(this, &TutorialSlice::HideDoubleTapAnimation);
    HideDoubleTapAnimation();
}

void TutorialSlice::PrepareHide() {
    Slice::PrepareHide();
    const LegacyEventLibrary& channels = *_eventLibrary;
    for (const Ref<EventChannel>& channel : {channels.DisplayFreshMoves, channels.DisplayYouRock,
                                             channels.DisplayDoubleTapForHoverboard, channels.HoverboardEnabled})
        channel->RemoveListeners(this);
    HideDoubleTapAnimation();
}

void TutorialSlice::ShowPraise(const char* key) {
    _text->ShowText(AppManagers::Localization().GetString(key), _displayTime, _fadeTime);
}

void TutorialSlice::ShowDoubleTapAnimation() {
    Tutorial().IsShowingHoverboardTutorialUI = true;
    _text->ShowText(AppManagers::Localization().GetString(DoubleTapForHoverboardKey));
    _hoverboardAnimation->Owner().SetActive(true);
    if (!_hoverboardAnimation->IsPlaying())
        _hoverboardAnimation->Play();
    StopRoutine(_hideRoutine);
    _hideRoutine = StartRoutine(HideAfterClip());
}

Routine TutorialSlice::HideAfterClip() {
    co_await WaitRealSeconds{_hoverboardAnimation->Clip->Length};
    _hideRoutine = 0;
    HideDoubleTapAnimation();
}

void TutorialSlice::HideDoubleTapAnimation() {
    StopRoutine(std::exchange(_hideRoutine, 0));
    _hoverboardAnimation->Owner().SetActive(false);
    Tutorial().IsShowingHoverboardTutorialUI = false;
    _text->ShowText({});
}

void TutorialArrow::ShowArrow(float rotation) {
    GetTransform().SetLocalEulerAngles({0, 180, rotation});
    _animator->SetTrigger(AnimationConstants::Play);
}

void HoverboardTutorialHandler::OnCreate() {
    const auto general = GameDataManager::Instance().General();
    const bool forced = general && general->ForceTutorialHoverboardInteraction;
    _forcedTutorialElement->SetActive(forced);
    _regularTutorialElement->SetActive(!forced);
}

VORN_REFLECT(TutorialSlice, Slice) {
    FIELDS(_text, _displayTime, _fadeTime, _hoverboardAnimation);
}
VORN_REFLECT(TutorialArrow, Component) {
    FIELD(_animator);
}
VORN_REFLECT(HoverboardTutorialHandler, Component) {
    FIELDS(_forcedTutorialElement, _regularTutorialElement);
}

} // namespace VORN::Tarnox
