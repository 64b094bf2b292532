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

    Event<float> OnItemLoading; ///< Progress inside the step, from 0 to 1.
    /// For every item, with its name.
    static inline Event<std::string> OnStartRefresh;
    static inline Event<std::string> OnEndRefresh;

protected:
    virtual Task<> RefreshImplementation() { co_return; }
    void OnLoadStepComplete(float progress) { OnItemLoading.Raise(progress); }

    Log _logger;

private:
    VORN_REFLECTED;

    bool _isEnabled = true;
    bool _isInitialized = false;
};

using BootstrapItems = std::vector<Ref<BootstrapItemAsync>>;

/// Runs its children side by side, as one step. It fails, once all have ended, with the first failure in the list.
class TarnoxBootstrapItemAsyncComposite : public BootstrapItemAsync {
public:
    void Initialize(Log logger) override;
    BootstrapItemAsync* Find(bool (*matches)(BootstrapItemAsync&)) override;

private:
    VORN_REFLECTED;
    Task<> RefreshImplementation() override;

    BootstrapItems _bootstrapItems;
};

/// What the two start-up pipelines share: a list of items, run one after another over half of the loading bar.
class BootstrapItemList {
public:
    template <class T>
    Ref<T> GetBootstrapItem() const {
        for (const auto& item : _bootstrapItems) {
            if (const Ref<T> found = item ? item->template GetAs<T>() : nullptr)
                return found;
        }
        return nullptr;
    }

    Event<Ref<BootstrapItemAsync>, float, float> ItemStartRefresh; ///< With the item's span of the bar.
    Event<Ref<BootstrapItemAsync>, float> ItemComplete;            ///< With the progress after it.
    Event<> BootstrapComplete;

protected:
    virtual ~BootstrapItemList() = default;

    /// Disabled items too.
    void InitializeItems(const Log& logger);
    /// Takes the bar from `startProgress` to 0.5 beyond it. `name` is for the warning about a second call.
    Task<> RunItems(std::string name, float startProgress);
    /// The error then goes on to the caller.
    virtual void OnItemFailed(const BootstrapItemAsync& item, const std::exception_ptr& error) {}

private:
    VORN_REFLECTED;

    BootstrapItems _bootstrapItems;
    bool _isRefreshing = false;
};

} // namespace VORN::Tarnox
