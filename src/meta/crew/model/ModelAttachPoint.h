/*
 * Ties a kind of attach point to the transform that serves as it on one model.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/model/ModelAttachPointType.h"

namespace VORN::Tarnox {

struct ModelAttachPoint {
    Ref<ModelAttachPointType> Type;
    // The type is qualified because the member has the same name.
    Ref<VORN::Transform> Transform;
};

} // namespace VORN::Tarnox
