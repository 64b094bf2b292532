#pragma once

#include "records/accounts/BaseMetaPlayer.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

class IdentityModel;
struct MetaPlayer : BaseMetaPlayer {
    static constexpr std::string_view MultiplierKey = "multiplier";
    static constexpr std::string_view CharacterKey = "character";
    static constexpr std::string_view BoardKey = "board";

    /// For the local player these two follow the current profile's identity, `myIdentity`.
    std::string GetName(const IdentityModel& myIdentity) const;
    std::string GetProfilePictureUrl(const IdentityModel& myIdentity) const;
    /// The asset id under which the picture is requested.
    std::string GetProfilePictureId() const { return uid + "_profile_picture"; }

    std::string Name;              ///< As the backend sends it; empty shows a made-up name.
    std::string ProfilePictureUrl; ///< The picture's address, or empty.
    std::string uid;               ///< The backend's player id; keys a friend's run count and orders a Top Run group.
    bool IsMe = false;
    int FakeDataIndex = 0; ///< Picks the made-up name and picture of a player who has none.
};

} // namespace VORN::Tarnox
