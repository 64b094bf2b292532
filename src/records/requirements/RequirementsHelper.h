#pragma once

#include "records/requirements/RequirementData.h"

namespace VORN::Tarnox {

namespace RequirementsHelper {
/// Every 32-bit integer is an exact double, so one form serves both.
bool Compare(double source, double target, RequirementOperation operation);
} // namespace RequirementsHelper

} // namespace VORN::Tarnox
