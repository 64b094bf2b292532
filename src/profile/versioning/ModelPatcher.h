#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// A correction that runs once on a stored model. Some read the game data, so that must be installed.
class ModelPatcher {
public:
    virtual ~ModelPatcher() = default;
    virtual void ApplyPatches(ModelBase& baseModel) const = 0;
};

} // namespace VORN::Tarnox
