/*
 * Registers the challenge group; the typed base describes the two schema lists.
 */
#include "ui/schemas/ChallengeWidgetColorSchemaGroup.h"

#include <typeinfo>

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeWidgetColorSchemaGroup, TypedColorSchemaGroup<ChallengeWidgetColorSchema>) {}

} // namespace VORN::Tarnox
