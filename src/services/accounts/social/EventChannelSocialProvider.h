#pragma once

#include "foundation/signals/TypedEventChannel.h"
#include "services/accounts/auth/AuthProvider.h"

namespace VORN::Tarnox {

/// A channel asset that carries a sign-in provider, for the screens to wire in data.
class EventChannelSocialProvider final : public TypedEventChannel<Auth::AuthProvider> {};

} // namespace VORN::Tarnox
