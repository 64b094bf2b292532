/*
 * Asks the consent question by opening a view and suspending until that view calls back. The
 * dialog forwards to an implementation object, which hands the view a payload holding the callback
 * and waits on a task source that the callback completes.
 */
#include "services/analytics/privacy/AppDataConsentDialog.h"

#include "records/AppManagers.h"
#include "services/analytics/privacy/DataConsentStateInfo.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

namespace {

/// Just the game's own consent view, which stores the answer.
class DefaultDataConsentDialogImplementation final : public AttDialogAbstractImplementation {
public:
    explicit DefaultDataConsentDialogImplementation(Ref<ViewConfig> viewConfig) : _viewConfig(viewConfig) {}

    bool NeedsToBeShown() const override { return AppManagers::DataProtection().ShouldAskForDataConsent(); }

    Task<> Show() override {
        co_await Yield();
        // The lambda takes a copy of the source, and completing that copy ends the wait on this
        // one.
        const TaskSource<> answered;
        const auto info = New<DataConsentStateInfo>();
        // Set before navigating, so the view finds the callback when it reads its payload.
        info->OnConsentProvided = [answered] { answered.TrySetResult(); };
        UIManager::Navigation().NavigateDirectlyTo(_viewConfig, info);
        co_await answered.GetTask();
    }

private:
    Ref<ViewConfig> _viewConfig;
};

} // namespace

AppDataConsentDialog::AppDataConsentDialog(Ref<ViewConfig> dataConsentView, Ref<ViewConfig> /*dataConsentAttInfoView*/)
    : _implementation(std::make_unique<DefaultDataConsentDialogImplementation>(dataConsentView)) {}

// `_implementation` is read after the first suspension, which is why the dialog has to stay alive
// until the task ends.
Task<> AppDataConsentDialog::Show() {
    co_await Yield();
    co_await _implementation->Show();
}

} // namespace VORN::Tarnox
