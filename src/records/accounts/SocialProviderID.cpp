/*
 * Registers the provider names for reflection, matching the enum's members.
 */
#include "records/accounts/SocialProviderID.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(SocialProviderID, None, Facebook, PlayGames, GameCenter, SignInWithApple, Amazon);

} // namespace VORN::Tarnox
