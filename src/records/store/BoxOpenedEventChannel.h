/*
 * Gives the loot-box event a channel type of its own, with behaviour inherited unchanged.
 */
#pragma once

#include "foundation/signals/EventChannel.h"
#include "records/store/BoxOpenedEventData.h"

namespace VORN::Tarnox {

class BoxOpenedEventChannel : public TypedEventChannel<BoxOpenedEventData> {};

} // namespace VORN::Tarnox
