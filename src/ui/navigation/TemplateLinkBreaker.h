#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN::Tarnox {

/// An aid for authoring slice templates, which has no business in the game.
class TemplateLinkBreaker : public Component {
    void Start() override;
};

} // namespace VORN::Tarnox
