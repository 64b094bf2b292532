#pragma once

#include "engine/animation/Tween.h"
#include "meta/menus/backgrounds/DynamicBackgroundSettings.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct ModularBackgroundStateInfo : StateInfo {
    static constexpr const char* DefaultSchemaId = "blue_background";
    static constexpr const char* EpicSchemaId = "purple_background";

    /// Epic for a high prize, a challenge's own on the way there, else this payload's. `context` may be null.
    std::string GetSchemaByContext(const NavigationContext* context) const;
    /// True on the way to a challenge's city.
    static bool CheckReverseParticlesByContext(const NavigationContext* context);

    Shared<Tarnox::DynamicBackgroundSettings> DynamicBackgroundSettings; ///< May be empty.
    std::string SchemaId;
};

} // namespace VORN::Tarnox
