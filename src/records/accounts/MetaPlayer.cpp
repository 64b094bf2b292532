/*
 * Picks the name and picture address to show for a player: the local player's come from the
 * profile identity, anyone else's from the stored fields.
 */
#include "records/accounts/MetaPlayer.h"

#include "core/Reflect.h"
#include "foundation/utilities/StringUtility.h"
#include "records/profile/IdentityModel.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

std::string MetaPlayer::GetName(const IdentityModel& myIdentity) const {
    return StringExtensions::WithoutNonBreakingSpaces(IsMe ? myIdentity.Name : Name);
}

// An identity without a picture gives an empty address, the same value that marks a missing
// picture in the stored field.
std::string MetaPlayer::GetProfilePictureUrl(const IdentityModel& myIdentity) const {
    return IsMe ? myIdentity.ProfilePictureUrl.value_or("") : ProfilePictureUrl;
}

VORN_REFLECT(MetaPlayer, BaseMetaPlayer) {
    type.Abstract();
    FIELD(Name, SerializedAs("name"));
    FIELD(ProfilePictureUrl, SerializedAs("picture"));
    FIELD(uid);
}

} // namespace VORN::Tarnox
