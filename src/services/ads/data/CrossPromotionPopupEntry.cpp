/*
 * Ties the members of the cross-promotion popup records to their JSON keys, so that an entry and
 * its nested link and display data can be mapped by reflection. The quoted keys are the contract
 * with stored data: a member may be renamed freely, but a changed key no longer matches existing
 * JSON.
 */
#include "services/ads/data/CrossPromotionPopupEntry.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(LinkData) {
    FIELD(Singular, SerializedAs("singular"));
    FIELD(ViewAttribution, SerializedAs("viewAttribution"));
    FIELD(Android, SerializedAs("android"));
    FIELD(IOS, SerializedAs("ios"));
    FIELD(Amazon, SerializedAs("amazon"));
    FIELD(SchemaId, SerializedAs("schemaId"));
}

VORN_REFLECT(HomeButtonPromotionDisplayData) {
    FIELD(BackgroundImageId, SerializedAs("backgroundImageId"));
    FIELD(IconId, SerializedAs("iconId"));
}

// PopupEntry is named as the base, so this list holds just what the entry adds to it.
VORN_REFLECT(CrossPromotionPopupEntry, PopupEntry) {
    FIELD(Id, SerializedAs("id"));
    FIELD(CreativeId, SerializedAs("creativeId"));
    FIELD(TimeSlot, SerializedAs("timeSlot"));
    FIELD(Placements, SerializedAs("placements"));
    FIELD(Priority, SerializedAs("priority"));
    FIELD(DisplayData, SerializedAs("displayData"));
    FIELD(AssociatedPromotion, SerializedAs("associatedPromotion"));
    FIELD(LinkData, SerializedAs("linkData"));
    FIELD(Reward, SerializedAs("reward"));
    FIELD(MaxRewardClaims, SerializedAs("maxRewardClaims"));
    FIELD(HeadlineKey, SerializedAs("headlineKey"));
    FIELD(BodyTextKey, SerializedAs("bodyTextKey"));
    FIELD(ButtonTextKey, SerializedAs("buttonTextKey"));
    // Video and image each have separate keys for an external URL and an addressable asset, and
    // video also has an internal URL; no precedence between them is set here.
    FIELD(ExternalVideoURL, SerializedAs("externalVideoURL"));
    FIELD(InternalVideoURL, SerializedAs("internalVideoURL"));
    FIELD(AddressableVideoKey, SerializedAs("addressableVideoKey"));
    FIELD(ExternalImageURL, SerializedAs("externalImageURL"));
    FIELD(AddressableImageKey, SerializedAs("addressableImageKey"));
    FIELD(VideoPreviewImageURL, SerializedAs("videoPreviewImageURL"));
    FIELD(VideoPreviewImageKey, SerializedAs("videoPreviewImageKey"));
    FIELD(AutoPlay, SerializedAs("autoPlay"));
    FIELD(AllowReplay, SerializedAs("allowReplay"));
    FIELD(AspectRatioWidth, SerializedAs("aspectRatioWidth"));
    FIELD(AspectRatioHeight, SerializedAs("aspectRatioHeight"));
    FIELD(IsMainMenuButton, SerializedAs("isMainMenuButton"));
}

} // namespace VORN::Tarnox
