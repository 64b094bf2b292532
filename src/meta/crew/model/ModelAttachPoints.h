#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/model/ModelAttachPoint.h"
#include "meta/crew/model/ModelAttachPointType.h"

namespace VORN::Tarnox {

/// The places on a model that things hang from, so that no code looks for joints by name.
class ModelAttachPoints final : public Component {
public:
    /// The first of that type. Both warn when the model has none; a null type quietly has none.
    Ref<Transform> GetAttachPoint(const ModelAttachPointType* type) const;
    std::vector<Ref<Transform>> GetAttachPoints(const ModelAttachPointType* type) const;

private:
    VORN_REFLECTED;

    std::vector<ModelAttachPoint> _attachPoints;
};

} // namespace VORN::Tarnox
