/*
 * Sends a player whose merged profile has finished the tutorial on to the main menu, and consumes
 * pending promo codes shortly after each showing. The merge is listened for from creation, the
 * codes are handled from PrepareShow.
 */
#include "runner/flow/screens/MainMenuFTUE_Slice.h"

#include "core/Reflect.h"
#include "meta/social/PromoCodesManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/run/TutorialModel.h"
#include "runner/world/themes/ThemeSystem.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void MainMenuFTUE_Slice::OnCreate() {
    BaseMainMenuSlice::OnCreate();
    AppManagers::Profiles().OnProfileMerged.Add(this, &MainMenuFTUE_Slice::HandleProfileMerged);
}

void MainMenuFTUE_Slice::PrepareShow() {
    BaseMainMenuSlice::PrepareShow();
    // Stops a wait left from an earlier showing, so that two never run side by side; 0 stands for
    // none.
    StopRoutine(std::exchange(_consumingPromoCodes, 0));
    _consumingPromoCodes = StartRoutine(ConsumePromoCodes());
}

void MainMenuFTUE_Slice::HandleProfileMerged() {
    if (!AppManagers::Profiles().Current->Tutorial->RunTutorialCompleted)
        return;
    // Asked for before the main menu is queued.
    ThemeSystem::Instance().WaitForNewRoute();
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMainMenuView);
}

Routine MainMenuFTUE_Slice::ConsumePromoCodes() {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    // Looked up after the two frames, so claims that arrive during the wait are consumed too.
    if (AppManagers::PromoCodes().HasPendingClaims())
        AppManagers::PromoCodes().ConsumePending();
}

VORN_REFLECT(MainMenuFTUE_Slice, BaseMainMenuSlice) {}

} // namespace VORN::Tarnox
