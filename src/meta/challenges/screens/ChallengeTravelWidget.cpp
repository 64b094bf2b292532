#include "meta/challenges/screens/ChallengeTravelWidget.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeTravelWidget, Component) {}

} // namespace VORN::Tarnox
