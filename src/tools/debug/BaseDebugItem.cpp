/*
 * Deactivates a debug item's object on creation if its flags cover this build's type.
 */
#include "tools/debug/BaseDebugItem.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void BaseDebugItem::OnCreate() {
    HideIfNeeded(ThisBuild);
}

void BaseDebugItem::HideIfNeeded(DebugItemVisibility buildType) {
    const int bits = static_cast<int>(buildType);
    // All bits of the build type must be present: for Store (32) against Editor (1), 32 & 1 is 0,
    // so the item stays.
    if ((bits & static_cast<int>(_hideOn)) == bits)
        Owner().SetActive(false);
}

VORN_FLAGS(DebugItemVisibility, None, Editor, Enterprise, AdHoc, Compat, PerfTest, Store);
VORN_REFLECT(BaseDebugItem, Component) {
    FIELD(_hideOn);
}

} // namespace VORN::Tarnox
