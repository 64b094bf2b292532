#include "meta/events/EventWidgets.h"

#include "core/Reflect.h"
#include "meta/events/EventDropdowns.h"
#include "records/events/AchievementData.h"

namespace VORN::Tarnox {

VORN_REFLECT(EventChannelAchievement, TypedEventChannel<Shared<AchievementData>>) {}
VORN_REFLECT(MissionStatusOverview, Component) {}
VORN_REFLECT(SeasonTokenDisplayWidget, Component) {}
VORN_REFLECT(HuntsMainMenuWidget, Component) {}
VORN_REFLECT(EventCoinsMiniBar, Component) {}

} // namespace VORN::Tarnox
