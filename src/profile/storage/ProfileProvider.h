#pragma once

#include "core/Task.h"
#include "profile/ProfileModel.h"

namespace VORN::Tarnox {

/// Who first wrote the local profile.
enum class ProfileOrigin {
    FromMorvo,  ///< The import of a partner-era save.
    FromLegacy, ///< The import of the previous single-file profile.
    FromDefault,
};

/// A place that a profile can come from. `ProfileManager` owns them all, and calls them on the main thread.
class ProfileProvider {
public:
    virtual ~ProfileProvider() = default;

    /// Looks for a stored profile and keeps it ready; says whether there was one.
    virtual Task<bool> Load(CancellationToken ct) = 0;
    /// The profile that `Load` found, in today's models.
    virtual Task<Shared<ProfileModel>> Migrate(CancellationToken ct) = 0;

    /// Both steps; empty when there is no profile.
    Task<Shared<ProfileModel>> LoadAndMigrate(CancellationToken ct);
};

} // namespace VORN::Tarnox
