#pragma once

#include "engine/scene/Object.h"
#include "foundation/reflection/TypeDiscovery.h"

namespace VORN {

/// Tells schema tooling which record types to validate, and which assets hold their data.
class ValidatedDataContainer final : public DataAsset {
public:
    struct ValidatedData {
        SerializableSystemType DataType;
        std::string DataAssetName;
    };

    std::vector<ValidatedData> DataSources;
};

} // namespace VORN
