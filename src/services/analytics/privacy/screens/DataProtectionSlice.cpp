/*
 * Two optional values drive the screen: _choice, what the player has picked, and _job, the request
 * known to be running or finished. Showing the screen draws both as they stand and then fetches
 * the job's status, which redraws it. A new request passes from a toggle to the confirmation
 * dialog, then to the backend under the waiting overlay, and its answer replaces _job. An empty
 * _job after a request means that it failed.
 */
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "content/network/Urls.h"
#include "core/Reflect.h"
#include "platform/UrlOpener.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/ViewConfigLibrary.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

std::string MyDataText(std::string_view id) {
    return LocalizationHelper::Text(LocalizationHelper::NAMESPACE_UI, "myData", id);
}

void ShowMessage(std::string_view id) {
    ViewConfigLibrary::ShowDialog(
        UIDialogWindowStateInfo::AsMessage(MyDataText("title"), MyDataText(id), UIDialogWindowHelper::DefaultOKText()));
}

} // namespace

/// "My data": asks the backend for a copy of the player's data or for its deletion, and shows how far that has come.
class DataProtectionSlice : public Slice {
public:
    void PrepareShow() override {
        Slice::PrepareShow();
        // Draws at once from the values held; RequestStatus draws again when its answer arrives,
        // as nothing here waits for it.
        UpdateToggles();
        UpdateVisuals();
        RequestStatus();
    }

private:
    VORN_REFLECTED;
    using enum DataProcessingJobKind;

    void OnDownloadToggle() { Choose(Assemble); }
    void OnDeleteToggle() { Choose(Delete); }

    // Makes the two toggles exclusive. Pressing the chosen one again keeps it chosen, so a choice
    // can be switched but not cleared.
    void Choose(DataProcessingJobKind kind) {
        _choice = kind;
        UpdateToggles();
    }

    void UpdateToggles() {
        // An empty _choice equals neither kind, so before the first press both toggles are off and
        // the request button is disabled.
        _requestDataCopyToggle->SilentToggle(_choice == Assemble);
        _deleteToggle->SilentToggle(_choice == Delete);
        _requestButton->SetIsDisabled(!_choice);
    }

    // Derives the panels from _job alone. With no job the choice is offered; a job of kind
    // Assemble in state Queued hides the choice and shows only _dataInProgressContainer. A job
    // that is neither Queued nor Done leaves all three status panels hidden.
    void UpdateVisuals() {
        const auto is = [this](DataProcessingJobKind kind, DataProcessingJobState state) {
            return _job && _job->Kind == kind && _job->State == state;
        };
        _choiceContainer->SetActive(!_job);
        // Depends on the game data and not on the job: where fetching data is not supported, the
        // copy row stays hidden in every state.
        _copyRow->SetActive(GameDataManager::Instance().General()->IsDataFetchSupported());
        _dataReadyContainer->SetActive(is(Assemble, DataProcessingJobState::Done));
        _dataInProgressContainer->SetActive(is(Assemble, DataProcessingJobState::Queued));
        _deleteInProgressContainer->SetActive(is(Delete, DataProcessingJobState::Queued));
        // A finished deletion has no panel of its own: the screen leaves and the manager takes
        // over the last step.
        if (is(Delete, DataProcessingJobState::Done)) {
            Close();
            AppManagers::DataProtection().RequestFinishDeletionAction();
        }
    }

    Task<> RequestStatus() {
        // When the profile records no job there is nothing to ask for, so the backend call and the
        // overlay are skipped and _job stays as it is.
        if (AppManagers::Profiles().Current->DataConsent->DataJobStatus == DataProtectionJobStatus::None)
            co_return;
        _job = co_await ThinkingOverlay::During(AppManagers::DataProtection().GetStatus());
        // The view may be gone by the time the answer comes, and UpdateVisuals touches its widgets
        // and can navigate back, so it runs only while the view lives.
        if (IsAlive())
            UpdateVisuals();
    }

    /// Cancelling is the dialog's main, positive answer.
    void OnRequestAction() {
        // Read once, so the question shown and the handler bound to it always match. UpdateToggles
        // keeps the request button disabled while _choice is empty; an empty choice would count as
        // a copy request here.
        const bool isDeletion = _choice == Delete;
        ViewConfigLibrary::ShowDialog(UIDialogWindowStateInfo::AsChoice(
            MyDataText("areYouSure"), MyDataText(isDeletion ? "deleteDataConfirmation" : "requestCopyConfirmation"),
            UIDialogWindowHelper::DefaultCancelText(), MyDataText("proceed"), false, UIDialogWindowResult::Positive,
            {this, isDeletion ? &DataProtectionSlice::OnExecuteDeleteRequest
                              : &DataProtectionSlice::OnExecuteDownloadRequest}));
    }

    Task<> OnExecuteDeleteRequest(UIDialogWindowResult result) {
        // "Proceed" is the dialog's negative answer, so only Negative goes on; every other result
        // counts as cancelling. Swapping the two buttons in OnRequestAction means changing this
        // test here and in OnExecuteDownloadRequest.
        if (result != UIDialogWindowResult::Negative)
            co_return;
        _job = co_await ThinkingOverlay::During(AppManagers::DataProtection().RequestDeletion());
        // An accepted deletion leaves the screen, while a failed one stays so that the player can
        // try again. The message follows in both cases.
        if (_job)
            Close();
        ShowMessage(_job ? "requestMayTakeTime" : "dataError");
    }

    Task<> OnExecuteDownloadRequest(UIDialogWindowResult result) {
        if (result != UIDialogWindowResult::Negative)
            co_return;
        _job = co_await ThinkingOverlay::During(AppManagers::DataProtection().RequestDownload());
        // The reverse of the deletion: an accepted copy request stays and redraws to show its
        // progress, and a failed one closes the screen.
        if (_job)
            UpdateVisuals();
        else
            Close();
        ShowMessage(_job ? "requestMayTakeTime" : "dataError");
    }

    void OnOpenReport() {
        if (!_job || !Network::IsWebAddress(_job->Url))
            return;
        // The manager's status is cleaned first; the address is still at hand afterwards because
        // _job is this view's own value.
        AppManagers::DataProtection().CleanJobStatus();
        Platform::UrlOpener::Open(_job->Url);
    }

    /// Queued, as an answer can come while this view still opens or the dialog still closes.
    static void Close() { UIManager::Navigation().QueueGoBackNavigation(); }

    Ref<ToggleButton> _requestDataCopyToggle;
    Ref<ToggleButton> _deleteToggle;
    Ref<VORNButton> _requestButton;
    Ref<SceneObject> _copyRow;
    Ref<SceneObject> _choiceContainer; ///< The toggles and the request button.
    Ref<SceneObject> _dataReadyContainer;
    Ref<SceneObject> _dataInProgressContainer;
    Ref<SceneObject> _deleteInProgressContainer;

    // Empty while no job is known and after a request that failed.
    std::optional<DataProcessingJob> _job;
    // Empty until the first toggle is pressed; showing the screen again does not reset it.
    std::optional<DataProcessingJobKind> _choice;
};

VORN_REFLECT(DataProtectionSlice, Slice) {
    FIELDS(_requestDataCopyToggle, _deleteToggle, _requestButton, _copyRow, _choiceContainer, _dataReadyContainer,
           _dataInProgressContainer, _deleteInProgressContainer);
    METHOD(OnDownloadToggle);
    METHOD(OnDeleteToggle);
    METHOD(OnRequestAction);
    METHOD(OnOpenReport);
}

} // namespace VORN::Tarnox
