#pragma once

#include "core/Task.h"
#include "ui/navigation/ViewConfig.h"

#include <memory>

namespace VORN::Tarnox {

/// How a platform asks for consent. One whose system has a tracking prompt would show that as well.
class AttDialogAbstractImplementation {
public:
    virtual ~AttDialogAbstractImplementation() = default;

    /// Ends when the player has answered.
    virtual Task<> Show() = 0;
    virtual bool NeedsToBeShown() const = 0;
};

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
