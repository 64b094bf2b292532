#pragma once

#include "services/analytics/privacy/AttDialogAbstractImplementation.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

/// For a system that asks the player itself whether apps may track them: the game's consent view first, then the
/// system's prompt, whose answer replaces the choice made on the view and is kept in the device's preferences. Where
/// the system has no such prompt its stand-in answers "not supported". Main thread only.
class AttDialogIOSImplementation final : public AttDialogAbstractImplementation {
public:
    explicit AttDialogIOSImplementation(Ref<ViewConfig> viewConfig) : _viewConfig(std::move(viewConfig)) {}

    /// Never again once the system prompt has been answered.
    bool NeedsToBeShown() const override;
    Task<> Show() override;

private:
    Ref<ViewConfig> _viewConfig;
};

} // namespace VORN::Tarnox
