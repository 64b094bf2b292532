#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// Turns a model that was read in an old stored shape straight into today's model. Stateless; runs on a worker.
class ModelMigrator {
public:
    virtual ~ModelMigrator() = default;
    virtual Shared<ModelBase> Migrate(const ModelBase& baseModel) const = 0;
};

} // namespace VORN::Tarnox
