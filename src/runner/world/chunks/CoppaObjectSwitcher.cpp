/*
 * Asks for the age check once and gives the two objects opposite states from that answer. Either
 * may be null and is then skipped, and the random passed in is left untouched.
 */
#include "runner/world/chunks/CoppaObjectSwitcher.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "records/AppManagers.h"
#include "services/analytics/privacy/DataProtectionManager.h"

namespace VORN::Tarnox {

void CoppaObjectSwitcher::ApplyRandomizer(VornRandom&) {
    const bool isOfSafeAge = AppManagers::DataProtection().IsOfSafeAge();
    if (_aboveAge) {
        _aboveAge->SetActive(isOfSafeAge);
    }
    if (_underAge) {
        _underAge->SetActive(!isOfSafeAge);
    }
}

VORN_REFLECT(CoppaObjectSwitcher, ChunkRandomizer) {
    FIELDS(_aboveAge, _underAge);
}

} // namespace VORN::Tarnox
