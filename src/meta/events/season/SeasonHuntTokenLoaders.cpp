#include "meta/events/season/SeasonHuntTokenLoaders.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(SeasonHuntTokenImageLoader, Component) {}
VORN_REFLECT(SeasonHuntTokenLoader, Component) {}

} // namespace VORN::Tarnox
