#pragma once

#include "engine/scene/Object.h"

namespace VORN::Build {

namespace BuildPackageConstants {
/// What a build made outside the build pipeline is called.
inline constexpr const char* LocalBuildIdentifier = "local";
inline constexpr int LocalBuildNumber = 99999;
} // namespace BuildPackageConstants

/// Which build this is: the asset "BuildDetails", which the build pipeline rewrites.
class Details : public DataAsset {
public:
    /// Null when the build has no such asset.
    static Ref<Details> Instance();

    std::string BuildIdentifier = BuildPackageConstants::LocalBuildIdentifier;
    int BuildNumber = BuildPackageConstants::LocalBuildNumber;
};

} // namespace VORN::Build
