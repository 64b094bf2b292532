#pragma once

#include "app/bootstrap/BootstrapItemAsync.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
