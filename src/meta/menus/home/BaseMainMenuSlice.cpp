#include "meta/menus/home/BaseMainMenuSlice.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "foundation/signals/EventVariable.h"
#include "records/AppCore.h"
#include "records/channels/LegacyEventLibrary.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "ui/ThinkingOverlay.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void WhenRunnerIsLoaded(const Trackable& waiter, Delegate<> then) {
    const Ref<CharacterGraphicsController> graphics =
        SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Graphics();
    if (graphics->LoadingStatus != AssetLoadingStatus::Loading)
        return then();

    ThinkingOverlay::Show();
    graphics->OnLoadingDone.Add(&waiter, [graphics, waiter = &waiter, then = std::move(then)] {
        graphics->OnLoadingDone.RemoveAll(waiter);
        ThinkingOverlay::Hide();
        then();
    });
}

void BaseMainMenuSlice::PrepareShow() {
    Slice::PrepareShow();
    _muteSpraycanAudio->SetValue(false);
}

void BaseMainMenuSlice::ViewFullyShown() {
    Slice::ViewFullyShown();
    _eventLibrary->MainMenuFullyShown->Raise();
}

void BaseMainMenuSlice::PrepareHide() {
    Slice::PrepareHide();
    _muteSpraycanAudio->SetValue(true);
}

void BaseMainMenuSlice::StartRun() {
    WhenRunnerIsLoaded(*this, {_eventLibrary->PlayerStartedRun.Get(), &EventChannel::Raise});
}

void MainMenuConnectionHelper::Update() {
    if (AppCore::Network().IsAvailable()) {
        _offlineTime = 0;
        _hasNotifiedOffline = false;
        return;
    }
    _offlineTime += Time::UnscaledDeltaTime();
    if (_offlineTime < _offlineTimeThreshold || std::exchange(_hasNotifiedOffline, true))
        return;
    SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->UserWarning->Raise(
        {.Header = LocalizationHelper::GetUIDropdownText(ConnectionError),
         .Description = LocalizationHelper::GetUIDropdownText(CheckSettings)});
}

VORN_REFLECT(BaseMainMenuSlice, Slice) {
    FIELD(_muteSpraycanAudio);
    METHOD(StartRun);
}
VORN_REFLECT(MainMenuConnectionHelper, Component) {
    FIELD(_offlineTimeThreshold);
}

} // namespace VORN::Tarnox
