/*
 * Provides one shared container, constructed on the first call to Instance.
 */
#include "foundation/random/VornRandomContainer.h"

namespace VORN {

VornRandomContainer& VornRandomContainer::Instance() {
    static VornRandomContainer instance;
    return instance;
}

} // namespace VORN
