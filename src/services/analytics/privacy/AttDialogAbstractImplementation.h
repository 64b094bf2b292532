#pragma once

#include "core/Task.h"

namespace VORN::Tarnox {

/// How a platform asks for consent. One whose system has a tracking prompt would show that as well.
class AttDialogAbstractImplementation {
public:
    virtual ~AttDialogAbstractImplementation() = default;

    /// Ends when the player has answered.
    virtual Task<> Show() = 0;
    virtual bool NeedsToBeShown() const = 0;
};

} // namespace VORN::Tarnox
