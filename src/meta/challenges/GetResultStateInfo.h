#pragma once

#include "records/challenges/TopRunResult.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// Opens the result of a finished tournament week.
struct GetResultStateInfo : StateInfo {
    TopRunResult Result;
};

} // namespace VORN::Tarnox
