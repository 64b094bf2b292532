#pragma once

#include "engine/scene/Component.h"
#include "foundation/common/NamedAsset.h"

namespace VORN::Tarnox {

/// A kind of place on a model: the hand, the back, a nozzle.
class ModelAttachPointType final : public KeyAsset {};

struct ModelAttachPoint {
    Ref<ModelAttachPointType> Type;
    Ref<VORN::Transform> Transform;
};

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
