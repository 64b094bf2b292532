#pragma once

#include "app/bootstrap/BootstrapItemAsync.h"

namespace VORN::Tarnox {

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
