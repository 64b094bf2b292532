#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// Who the player is, and which game version and device last ran the profile.
class IdentityModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "identity.json";

    std::string_view Identifier() const override { return "identity"; }
    std::string_view FileName() const override { return FilePath; }

    void RemoveTokenRefreshRequest();
    void ClearNameAndProfilePicture();
    bool HasNameAndProfile() const { return !Name.empty() && ProfilePictureUrl; }
    /// An empty name or an absent address keeps the stored one.
    void SetNameAndProfilePicture(const std::string& name, const std::optional<std::string>& profilePictureUrl);

    bool IsNewAccount = false;             ///< Not saved: this start-up made the profile.
    bool HasBeenMigratedFromMorve = false; ///< Not saved: this start-up imported it from a partner-era save.
    std::string ProfileID;
    std::string Name;
    std::optional<std::string> ProfilePictureUrl;
    DateTime CreationDate = DateTime::Now();
    std::string Device;
    std::string GameVersion;
    bool NeedsToRefreshToken = false;
    std::string PreviousGameVersion;
};

/// The tag of the cloud copy that this profile last uploaded or merged.
class CloudSyncModel : public ModelBase {
public:
    static constexpr std::string_view DefaultValue = "default_cloud_sync_value";
    static constexpr std::string_view FilePath = "cloud_sync.json";

    std::string_view Identifier() const override { return "cloudSync"; }
    std::string_view FileName() const override { return FilePath; }

    void SetLastSync(std::string hash);

    std::string LastSync{DefaultValue};
};

} // namespace VORN::Tarnox
