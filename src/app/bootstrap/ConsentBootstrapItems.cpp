// The questions of a first start. Start-up waits for the player's answers without a time limit.

#include "app/bootstrap/BootstrapItemAsync.h"
#include "core/Reflect.h"
#include "records/AppManagers.h"
#include "services/analytics/privacy/AgeGateStateInfo.h"
#include "services/analytics/privacy/AppDataConsentDialog.h"
#include "services/analytics/privacy/DataHandlingStateInfo.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
class AgeConsentStepBootstrapItemAsync : public BootstrapItemAsync {
public:
    virtual bool NeedsToBeShown() const = 0;

protected:
    /// Opens the step's view and waits until its answer calls `Complete`.
    Task<> ShowAndWait(Ref<ViewConfig> view, Shared<StateInfo> info) {
        _completion = TaskSource<bool>();
        UIManager::Navigation().NavigateDirectlyTo(std::move(view), std::move(info));
        co_await _completion.GetTask();
    }
    /// Ends the wait of the latest showing, even when an older view calls it; once per showing.
    void Complete() { _completion.TrySetResult(true); }

private:
    TaskSource<bool> _completion; ///< Made anew by each showing.
};

class AgeGateBootstrapItemAsync : public AgeConsentStepBootstrapItemAsync {
public:
    bool NeedsToBeShown() const override { return !AppManagers::DataProtection().HasAgeData(); }

    void OnAgeProvided() { Complete(); }

private:
    VORN_REFLECTED;

    Task<> RefreshImplementation() override {
        co_await Yield();
        if (!NeedsToBeShown())
            co_return;
        const auto info = New<AgeGateStateInfo>();
        info->OnAgeProvided = [this] { OnAgeProvided(); };
        co_await ShowAndWait(_ageGateView, info);
    }

    Ref<ViewConfig> _ageGateView;
};

class DataConsentBootstrapItemAsync : public AgeConsentStepBootstrapItemAsync {
public:
    bool NeedsToBeShown() const override {
        return AppManagers::DataProtection().IsOfLegalAgeForConsent() &&
               AppDataConsentDialog(_dataConsentView, _dataConsentAttInfoView).NeedsToBeShown();
    }

private:
    VORN_REFLECTED;

    Task<> RefreshImplementation() override {
        co_await AppDataConsentDialog(_dataConsentView, _dataConsentAttInfoView).Show();
    }

    Ref<ViewConfig> _dataConsentView;
    Ref<ViewConfig> _dataConsentAttInfoView;
};

/// The notice that precedes the consent question, whenever that is due.
class DataHandlingBootstrapItemAsync : public AgeConsentStepBootstrapItemAsync {
public:
    bool NeedsToBeShown() const override {
        return AppManagers::DataProtection().IsOfLegalAgeForConsent() && _dataConsentStep->NeedsToBeShown();
    }

    void OnInformationSeen() { Complete(); }

private:
    VORN_REFLECTED;

    Task<> RefreshImplementation() override {
        co_await Yield();
        if (!AppManagers::DataProtection().IsOfLegalAgeForConsent())
            co_return;
        const auto info = New<DataHandlingStateInfo>();
        info->OnInformationSeen = [this] { OnInformationSeen(); };
        co_await ShowAndWait(_dataHandlingView, info);
    }

    Ref<ViewConfig> _dataHandlingView;
    Ref<DataConsentBootstrapItemAsync> _dataConsentStep;
};

/// Shows the steps that are due over one backdrop. Each is asked just before its turn, as an answer decides the next.
class AgeConsentSequenceBootstrapItemAsync : public BootstrapItemAsync {
    VORN_REFLECTED;

    void Initialize(Log logger) override {
        BootstrapItemAsync::Initialize(logger);
        for (const auto& step : _bootstrapItems) {
            if (step && step->IsEnabled())
                step->Initialize(logger);
        }
    }

    Task<> RefreshImplementation() override {
        co_await Yield();
        if (std::ranges::none_of(_bootstrapItems, [](const auto& step) { return step->NeedsToBeShown(); }))
            co_return;
        NavigationManager& navigation = UIManager::Navigation();
        navigation.NavigateDirectlyTo(_ageConsentBackgroundView);
        for (const auto& step : _bootstrapItems) {
            if (step->NeedsToBeShown())
                co_await step->Refresh();
        }
        // The last step's view is still closing.
        co_await WaitUntil([&] { return navigation.IsReadyForNavigation(); });
        navigation.GoBack();
    }

    Ref<ViewConfig> _ageConsentBackgroundView;
    std::vector<Ref<AgeConsentStepBootstrapItemAsync>> _bootstrapItems; ///< None may be empty.
};

VORN_REFLECT(AgeConsentStepBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(AgeGateBootstrapItemAsync, AgeConsentStepBootstrapItemAsync) {
    FIELD(_ageGateView);
}
VORN_REFLECT(DataConsentBootstrapItemAsync, AgeConsentStepBootstrapItemAsync) {
    FIELDS(_dataConsentView, _dataConsentAttInfoView);
}
VORN_REFLECT(DataHandlingBootstrapItemAsync, AgeConsentStepBootstrapItemAsync) {
    FIELDS(_dataHandlingView, _dataConsentStep);
}
VORN_REFLECT(AgeConsentSequenceBootstrapItemAsync, BootstrapItemAsync) {
    FIELDS(_ageConsentBackgroundView, _bootstrapItems);
}

} // namespace VORN::Tarnox
