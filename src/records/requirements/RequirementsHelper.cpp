/*
 * Applies one comparison to two numbers, with source on the left: LowerEqual holds for source 3
 * and target 5.
 */
#include "records/requirements/RequirementsHelper.h"

namespace VORN::Tarnox {

bool RequirementsHelper::Compare(double source, double target, RequirementOperation operation) {
    using enum RequirementOperation;
    switch (operation) {
    case Equal: return source == target;
    case NonEqual: return source != target;
    case Greater:
    case GreaterEqual: return source >= target;
    case Lower: return source < target;
    case LowerEqual: return source <= target;
    // And and Or join conditions and compare nothing, so they end here.
    default: return false;
    }
}

} // namespace VORN::Tarnox
