/*
 * Hands out chunk indices in turn from a randomly drawn start, with the position kept in the
 * config between uses.
 */
#include "runner/world/route/SectionAlternatingOneConfig.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"

namespace VORN::Tarnox {

int SectionAlternatingOneConfig::GetNextIndex(VornRandom& random) {
    if (_nextIndex < 0) {
        if (Chunks.size() > 2) {
            EngineLog::Warning("SectionAlternatingOneConfig " + Name() +
                               " has more than two chunk entries. This might lead to unintended behavior");
        }
        _nextIndex = random.RandomElementIndex(Chunks);
    }
    // With two chunks and a drawn 1, successive calls return 1, 0, 1; what is stored is the index
    // for the next call.
    return std::exchange(_nextIndex, (_nextIndex + 1) % static_cast<int>(Chunks.size()));
}

VORN_REFLECT(SectionAlternatingOneConfig, SectionRandomOneConfig) {}

} // namespace VORN::Tarnox
