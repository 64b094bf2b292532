/*
 * Maps the top level of the old save to JSON keys: the nested state, the consent and the settings
 * beside them.
 */
#include "profile/imports/ProfileLegacy.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacy) {
    // Saves already on devices fix the key "Profile", so a rename may touch the member alone.
    FIELD(LegacyProfile, SerializedAs("Profile"));
    FIELD(DataConsent, SerializedAs("DataConsent"));
    FIELD(Region, SerializedAs("Region;"));
    FIELD(MusicEnabled, SerializedAs("MusicEnabled"));
    FIELD(SoundEffectsEnabled, SerializedAs("SoundEffectsEnabled"));
    FIELD(RemindersEnabled, SerializedAs("RemindersEnabled"));
    FIELD(TopRunFriendsVisible, SerializedAs("TopRunFriendsVisible"));
    FIELD(NewFeaturedCityPopupShownForID, SerializedAs("NewFeaturedCityPopupShownForID"));
    FIELD(SavedRemoteHash, SerializedAs("SavedRemoteHash"));
}

} // namespace VORN::Tarnox
