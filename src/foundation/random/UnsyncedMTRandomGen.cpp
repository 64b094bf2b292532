/*
 * Reports an error on each draw but still returns the next value, so callers can carry on.
 */
#include "foundation/random/UnsyncedMTRandomGen.h"

#include "core/EngineLog.h"

namespace VORN {

std::uint32_t UnsyncedMTRandomGen::NextUint() {
    EngineLog::Error("Retrieving Random value from unsynced random generator. Client game state diverged");
    return _gen.NextUint();
}

} // namespace VORN
