/*
 * Registers the channel under its typed base, with no added fields.
 */
#include "services/accounts/social/EventChannelSocialProvider.h"

namespace VORN::Tarnox {

VORN_REFLECT(EventChannelSocialProvider, TypedEventChannel<Auth::AuthProvider>) {}

} // namespace VORN::Tarnox
