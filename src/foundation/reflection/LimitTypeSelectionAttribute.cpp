/*
 * Runs the stored predicate over the registered types on each call, keeping no result.
 */
#include "foundation/reflection/LimitTypeSelectionAttribute.h"

#include "foundation/reflection/ReflectionWrapper.h"

namespace VORN {

std::vector<const Type*> LimitTypeSelectionAttribute::GetApplicableTypes() const {
    return ReflectionWrapper::FindTypes(_applies);
}

} // namespace VORN
