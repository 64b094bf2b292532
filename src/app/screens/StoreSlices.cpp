// The two popups that send the player to the app store.

#include "app/bootstrap/UpdateAppViewInfo.h"
#include "content/device/AppNativeStoreManager.h"
#include "core/Reflect.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/app/RateAppModel.h"
#include "records/menus/UISeenModel.h"
#include "records/profile/UserStatsModel.h"
#include "services/analytics/events/FTUEStepEvent.h"
#include "services/analytics/events/SendFTUEStepEvent.h"
#include "ui/UIManager.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

// Offers the app update. Its button opens the store, and a separate call notes in the current
// profile that the player has seen the offer.
class UpdateTheAppSlice : public Slice {
    VORN_REFLECTED;

    void PrepareShow() override {
        Slice::PrepareShow();
        // Without a payload the close button stays as it was, so a caller that wants it hidden
        // must pass the info.
        if (const auto info = Payload<UpdateAppViewInfo>())
            _closeButton->SetActive(info->ShowCloseButton);
    }

    void ButtonAction() { AppCore::Instance().NativeStoreManager().OpenStore(); }

    void RecordViewSeen() {
        // With no current profile, nothing is recorded.
        if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current)
            profile->UISeen->UpdateAppUpdatedViewLastSeen();
    }

    Ref<SceneObject> _closeButton;
};

/// Asks for a rating: now, some runs later, or never.
class RateVizuzuZivarovSlice : public Slice {
    VORN_REFLECTED;

    // A current profile must exist before any answer below is given, since the pointer is
    // dereferenced as it is.
    static ProfileModel& Profile() { return *AppManagers::Profiles().Current; }

    void Show() override {
        Slice::Show();
        SendFTUEStepEvent::SendFrom(_ftueStepEvent, *this);
    }

    void ToggleDontShowAgain(bool status) { _dontShowAgain = status; }

    void RateButtonClicked() { SendToShop(); }

    void LaterButtonClicked() {
        // The tick is read only here, so it has no effect on the rate button.
        if (_dontShowAgain)
            DontShowAgain();
        else
            Postpone();
    }

    void SendToShop() {
        AppCore::Instance().NativeStoreManager().OpenForReview();
        // Opening the store counts as having rated, whatever the player then does there.
        Profile().RateApp->SetHasRated();
        UIManager::Navigation().GoBack();
    }

    void DontShowAgain() {
        Profile().RateApp->SetNeverAskAgain();
        UIManager::Navigation().GoBack();
    }

    void Postpone() {
        // The profile gets an absolute run number, not a delay: after 40 runs, a delay of 10 would
        // store 50.
        Profile().RateApp->SetAskAfterRunNumber(Profile().Stats->TotalRuns + RateAppModel::RunsDelayWhenPostponing);
        UIManager::Navigation().GoBack();
    }

    Ref<SendFTUEStepEvent> _ftueStepEvent; ///< Left empty, the one on this object.
    bool _dontShowAgain = false;
};

VORN_REFLECT(UpdateTheAppSlice, Slice) {
    FIELD(_closeButton);
    METHOD(ButtonAction);
    METHOD(RecordViewSeen);
}
// Only the tick and the two click handlers are registered; the three outcomes are reached through
// them.
VORN_REFLECT(RateVizuzuZivarovSlice, Slice) {
    FIELD(_ftueStepEvent);
    METHOD(ToggleDontShowAgain);
    METHOD(RateButtonClicked);
    METHOD(LaterButtonClicked);
}

} // namespace VORN::Tarnox
