/*
 * Sets the direct children afresh from the age check at each application, so a changed answer
 * shows at the next use. It draws nothing.
 */
#include "runner/world/chunks/NonCoppaOnlyChildRandomizer.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "records/AppManagers.h"
#include "services/analytics/privacy/DataProtectionManager.h"

namespace VORN::Tarnox {

void NonCoppaOnlyChildRandomizer::ApplyRandomizer(VornRandom&) {
    SetChildrenActive(AppManagers::DataProtection().IsOfSafeAge());
}

VORN_REFLECT(NonCoppaOnlyChildRandomizer, ChunkRandomizer) {}

} // namespace VORN::Tarnox
