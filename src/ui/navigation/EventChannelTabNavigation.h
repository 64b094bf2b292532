/*
 * Gives the typed event channel for TabNavigation a class of its own.
 */
#pragma once

#include "foundation/signals/TypedEventChannel.h"
#include "ui/navigation/TabNavigation.h"

namespace VORN::Tarnox {

class EventChannelTabNavigation : public TypedEventChannel<TabNavigation> {};

} // namespace VORN::Tarnox
