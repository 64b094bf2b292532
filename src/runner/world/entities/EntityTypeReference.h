#pragma once

#include "engine/scene/Component.h"
#include "runner/world/entities/EntityType.h"

namespace VORN::Tarnox {

/// The entity types that code asks for by role.
class EntityTypeReference final : public Component {
public:
    Ref<EntityType> Train;
    Ref<EntityType> MovingTrain;
    Ref<EntityType> Ramp;
    Ref<EntityType> Ground;
    Ref<EntityType> Gate;
};

} // namespace VORN::Tarnox
