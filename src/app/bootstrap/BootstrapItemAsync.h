#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "engine/scene/Object.h"
#include "foundation/logging/Log.h"

namespace VORN::Tarnox {

/// One step of start-up, as an asset in a pipeline's list. A kind of step overrides `RefreshImplementation`.
/// It waits for what it expects, such as the player; an error ends start-up.
class BootstrapItemAsync : public DataAsset {
public:
    bool IsEnabled() const { return _isEnabled; }
    /// Its share of the pipeline's part of the loading bar.
    virtual float ProgressWeight() const { return 1; }

    /// Once, before any item of the pipeline runs. An override calls this first.
    virtual void Initialize(Log logger);
    /// Runs the step.
    Task<> Refresh();

    /// The item of that kind: this one, or for a composite the first such among its children.
    template <class T>
    Ref<T> GetAs() {
        return dynamic_cast<T*>(Find([](BootstrapItemAsync& item) { return dynamic_cast<T*>(&item) != nullptr; }));
    }
    virtual BootstrapItemAsync* Find(bool (*matches)(BootstrapItemAsync&)) { return matches(*this) ? this : nullptr; }
    /// Those of the items that are set and enabled, in order.
    static std::vector<Ref<BootstrapItemAsync>> EnabledAmong(std::vector<Ref<BootstrapItemAsync>> items);

    Event<float> OnItemLoading; ///< Progress inside the step, from 0 to 1.
    /// For every item, with its name.
    static inline Event<std::string> OnStartRefresh;
    static inline Event<std::string> OnEndRefresh;

protected:
    /// Each load of the asset is initialised anew.
    void OnEnable() override { _isInitialized = false; }
    virtual Task<> RefreshImplementation() { co_return; }
    void OnLoadStepComplete(float progress) { OnItemLoading.Raise(progress); }

    Log _logger;

private:
    VORN_REFLECTED;

    bool _isEnabled = true;
    bool _isInitialized = false;
};

using BootstrapItems = std::vector<Ref<BootstrapItemAsync>>;

} // namespace VORN::Tarnox
