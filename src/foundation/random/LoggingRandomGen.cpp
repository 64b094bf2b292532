/*
 * Logs each draw and passes it on unchanged, so the wrapped source's sequence stays the same.
 */
#include "foundation/random/LoggingRandomGen.h"

#include "core/EngineLog.h"

namespace VORN {

std::uint32_t LoggingRandomGen::NextUint() {
    const std::uint32_t value = _gen->NextUint();
    EngineLog::Warning("NextUint: " + std::to_string(value));
    return value;
}

} // namespace VORN
