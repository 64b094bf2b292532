/*
 * Changes the player's identity record and ties its members to their JSON keys. Each operation
 * edits the fields first and ends in `NotifyChanges`, so `OnChanged` listeners see the finished
 * state.
 */
#include "records/profile/IdentityModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void IdentityModel::RemoveTokenRefreshRequest() {
    NeedsToRefreshToken = false;
    NotifyChanges();
}

void IdentityModel::ClearNameAndProfilePicture() {
    Name.clear();
    // Reset rather than set to an empty text, because `HasNameAndProfile` tests only whether an
    // address is present.
    ProfilePictureUrl.reset();
    NotifyChanges();
}

void IdentityModel::SetNameAndProfilePicture(const std::string& name,
                                             const std::optional<std::string>& profilePictureUrl) {
    if (!name.empty())
        Name = name;
    // Checked apart from the name: an empty name with a new address replaces the picture alone.
    if (profilePictureUrl)
        ProfilePictureUrl = profilePictureUrl;
    NotifyChanges();
}

VORN_REFLECT(IdentityModel, ModelBase) {
    FIELD(ProfileID, SerializedAs("profileID"));
    FIELD(Name, SerializedAs("name"));
    FIELD(ProfilePictureUrl, SerializedAs("profilePictureUrl"));
    FIELD(CreationDate, SerializedAs("creationDate"));
    FIELD(Device, SerializedAs("device"));
    FIELD(GameVersion, SerializedAs("gameVersion"));
    FIELD(NeedsToRefreshToken, SerializedAs("needsToRefreshToken"));
    FIELD(PreviousGameVersion, SerializedAs("previousGameVersion"));
}

} // namespace VORN::Tarnox
