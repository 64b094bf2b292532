/*
 * Declares the context whose two settings, a particle description and a colour schema, travel to
 * the background as a payload.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "meta/menus/backgrounds/DynamicBackgroundSettings.h"
#include "ui/navigation/DefaultNavigationContextBase.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ModularBackgroundContext : public DefaultNavigationContextBase {
public:
    Shared<StateInfo> GetStateInfo() const override;

    // May be empty, in which case the background shows no particles.
    Shared<Tarnox::DynamicBackgroundSettings> DynamicBackgroundSettings;
    // When empty, ModularBackgroundStateInfo falls back to its default schema.
    std::string BackgroundSchemaId;
};

} // namespace VORN::Tarnox
