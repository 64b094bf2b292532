/*
 * Ties a home screen's showing and hiding to a shared mute flag, and announces on the event
 * library that the menu has fully appeared or that the player wants to run.
 */
#include "meta/menus/home/BaseMainMenuSlice.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventVariable.h"
#include "records/AppCore.h"
#include "records/channels/LegacyEventLibrary.h"

namespace VORN::Tarnox {

void BaseMainMenuSlice::PrepareShow() {
    Slice::PrepareShow();
    _muteSpraycanAudio->SetValue(false);
}

void BaseMainMenuSlice::ViewFullyShown() {
    Slice::ViewFullyShown();
    _eventLibrary->MainMenuFullyShown->Raise();
}

// Counterpart of PrepareShow: overrides must call both, or the flag stays at its last value.
void BaseMainMenuSlice::PrepareHide() {
    Slice::PrepareHide();
    _muteSpraycanAudio->SetValue(true);
}

void BaseMainMenuSlice::StartRun() {
    _eventLibrary->PlayerRequestedRun->Raise();
}

VORN_REFLECT(BaseMainMenuSlice, Slice) {
    FIELD(_muteSpraycanAudio);
    METHOD(StartRun);
}

} // namespace VORN::Tarnox
