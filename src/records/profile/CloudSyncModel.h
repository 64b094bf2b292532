#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The tag of the cloud copy that this profile last uploaded or merged.
class CloudSyncModel : public ModelBase {
public:
    static constexpr std::string_view DefaultValue = "default_cloud_sync_value";
    static constexpr std::string_view FilePath = "cloud_sync.json";

    std::string_view Identifier() const override { return "cloudSync"; }
    std::string_view FileName() const override { return FilePath; }

    void SetLastSync(std::string hash);

    /// The tag of the last cloud copy; a wrong one only makes the next sync merge in place of skipping.
    std::string LastSync{DefaultValue};
};

} // namespace VORN::Tarnox
