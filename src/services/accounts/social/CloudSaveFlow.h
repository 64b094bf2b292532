#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// The settings screen's block for signing in, which saves the profile in the cloud.
// TODO(social): the block; until then there is no way to sign in, so the screen hides it.
class CloudSaveFlow final : public Component {
public:
    bool HasAllowedProviders() const { return false; }
    void ShowOnline() {}
    void ShowOffline() {}
};

} // namespace VORN::Tarnox
