#pragma once

#include "core/Task.h"
#include "services/analytics/privacy/AttDialogAbstractImplementation.h"
#include "ui/navigation/ViewConfig.h"

#include <memory>

namespace VORN::Tarnox {

/// The consent question of start-up. It must outlive its `Show`.
class AppDataConsentDialog {
public:
    explicit AppDataConsentDialog(Ref<ViewConfig> dataConsentView);

    bool NeedsToBeShown() const { return _implementation->NeedsToBeShown(); }
    Task<> Show();

private:
    std::unique_ptr<AttDialogAbstractImplementation> _implementation;
};

} // namespace VORN::Tarnox
