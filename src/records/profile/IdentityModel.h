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
    /// A GUID made with the profile; tags analytics, ads and support, to which a changed one is another player.
    std::string ProfileID;
    std::string Name;                             ///< The social provider's name, or empty for none; shown as is.
    std::optional<std::string> ProfilePictureUrl; ///< The provider's picture address; absent for none.
    DateTime CreationDate = DateTime::Now(); ///< When the profile was made; conditions and ads count its age from it.
    std::string Device;                      ///< The device's name; overwritten at every start.
    /// "major.minor.patch" of the game that last started; a different one moves to PreviousGameVersion.
    std::string GameVersion;
    /// True asks the sign-in provider for a new token at the next start, then clears.
    bool NeedsToRefreshToken = false;
    /// The version before an update, "major.minor.patch"; any other form counts as 0 in conditions.
    std::string PreviousGameVersion;
};

} // namespace VORN::Tarnox
