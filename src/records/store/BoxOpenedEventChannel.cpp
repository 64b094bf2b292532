/*
 * Registers the loot-box channel for reflection, with its typed channel as base.
 */
#include "records/store/BoxOpenedEventChannel.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoxOpenedEventChannel, TypedEventChannel<BoxOpenedEventData>) {}

} // namespace VORN::Tarnox
