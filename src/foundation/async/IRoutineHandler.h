#pragma once

#include "core/Routine.h"

namespace VORN {

/// Whatever can run a routine.
class IRoutineHandler {
public:
    virtual ~IRoutineHandler() = default;
    virtual void StartRoutine(Routine routine) = 0;
};

} // namespace VORN
