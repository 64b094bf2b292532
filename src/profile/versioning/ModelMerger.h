#pragma once

#include "profile/versioning/MergeGameSnapshot.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// Folds the cloud's copy of a model into the device's, in place and without announcing it. Entries that are taken
/// from the cloud's copy are shared with it, not copied.
class ModelMerger {
public:
    virtual ~ModelMerger() = default;
    virtual void Merge(ModelBase& source, const ModelBase& otherModel, const MergeGameSnapshot& gameSnapshot) const = 0;
};

} // namespace VORN::Tarnox
