#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

class Block;
class EntityType;

enum class HorizontalImpactType { Unknown = -1, Left, CornerLeft, Frontal, CornerRight, Right };
enum class VerticalImpactType { Unknown = -1, Head, Center, Legs };

/// What was hit, and with which part of the runner. The route's edge has neither a block nor an entity type.
struct CollisionEventData {
    Ref<Tarnox::Block> Block;
    Ref<Tarnox::EntityType> EntityType;
    HorizontalImpactType HorizontalImpact = HorizontalImpactType::Left;
    VerticalImpactType VerticalImpact = VerticalImpactType::Head;
};

} // namespace VORN::Tarnox
