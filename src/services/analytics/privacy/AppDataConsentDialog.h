#pragma once

#include "core/Task.h"
#include "services/analytics/privacy/AttDialogAbstractImplementation.h"
#include "ui/navigation/ViewConfig.h"

#include <memory>

namespace VORN::Tarnox {

/// The consent question of start-up: the game's own consent view, which stores the answer. It must outlive its `Show`.
class AppDataConsentDialog {
public:
    /// The device preference that keeps the system tracking prompt's answer, as a status number; absent until asked.
    static constexpr const char* ATTPlayerPref = "ATTShownPrompt";

    /// `dataConsentAttInfoView` explains the system tracking prompt, which this platform does not have: it is unused.
    AppDataConsentDialog(Ref<ViewConfig> dataConsentView, Ref<ViewConfig> dataConsentAttInfoView);

    bool NeedsToBeShown() const { return _implementation->NeedsToBeShown(); }
    Task<> Show();

private:
    std::unique_ptr<AttDialogAbstractImplementation> _implementation;
};

} // namespace VORN::Tarnox
