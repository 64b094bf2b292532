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
namespace {

/// Opens the view, and ends when it calls that member of its payload.
template <class Info>
Task<> Ask(Ref<ViewConfig> view, Delegate<> Info::* onAnswered) {
    const TaskSource<> answered;
    const auto info = New<Info>();
    (*info).*onAnswered = [answered] { answered.TrySetResult(); };
    UIManager::Navigation().NavigateDirectlyTo(view, info);
    return answered.GetTask();
}

} // namespace

class AgeConsentStepBootstrapItemAsync : public BootstrapItemAsync {
public:
    virtual bool NeedsToBeShown() const = 0;
};

class AgeGateBootstrapItemAsync : public AgeConsentStepBootstrapItemAsync {
    VORN_REFLECTED;

    bool NeedsToBeShown() const override { return !AppManagers::DataProtection().HasAgeData(); }

    Task<> RefreshImplementation() override {
        co_await Yield();
        if (NeedsToBeShown())
            co_await Ask(_ageGateView, &AgeGateStateInfo::OnAgeProvided);
    }

    Ref<ViewConfig> _ageGateView;
};

class DataConsentBootstrapItemAsync : public AgeConsentStepBootstrapItemAsync {
public:
    bool NeedsToBeShown() const override {
        return AppManagers::DataProtection().IsOfLegalAgeForConsent() &&
               AppDataConsentDialog(_dataConsentView).NeedsToBeShown();
    }

private:
    VORN_REFLECTED;

    Task<> RefreshImplementation() override { co_await AppDataConsentDialog(_dataConsentView).Show(); }

    Ref<ViewConfig> _dataConsentView;
};

/// The notice that precedes the consent question, whenever that is due.
class DataHandlingBootstrapItemAsync : public AgeConsentStepBootstrapItemAsync {
    VORN_REFLECTED;

    /// Only for a player of consent age who is still to be asked for consent.
    bool NeedsToBeShown() const override {
        return AppManagers::DataProtection().IsOfLegalAgeForConsent() && _dataConsentStep->NeedsToBeShown();
    }

    Task<> RefreshImplementation() override {
        co_await Yield();
        if (AppManagers::DataProtection().IsOfLegalAgeForConsent())
            co_await Ask(_dataHandlingView, &DataHandlingStateInfo::OnInformationSeen);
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
            if (step->IsEnabled())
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
    FIELD(_dataConsentView);
}
VORN_REFLECT(DataHandlingBootstrapItemAsync, AgeConsentStepBootstrapItemAsync) {
    FIELDS(_dataHandlingView, _dataConsentStep);
}
VORN_REFLECT(AgeConsentSequenceBootstrapItemAsync, BootstrapItemAsync) {
    FIELDS(_ageConsentBackgroundView, _bootstrapItems);
}

} // namespace VORN::Tarnox
