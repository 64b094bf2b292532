/*
 * Registers the chunk override's asset field for reflection.
 */
#include "runner/world/route/QuickPlayChunkManager.h"

namespace VORN::Tarnox {

VORN_REFLECT(QuickPlayChunkManager, Component) {
    FIELD(Asset);
}

} // namespace VORN::Tarnox
