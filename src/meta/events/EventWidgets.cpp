#include "meta/events/EventWidgets.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(MissionStatusOverview, Component) {}
VORN_REFLECT(SeasonTokenDisplayWidget, Component) {}
VORN_REFLECT(HuntsMainMenuWidget, Component) {}
VORN_REFLECT(EventCoinsMiniBar, Component) {}

} // namespace VORN::Tarnox
