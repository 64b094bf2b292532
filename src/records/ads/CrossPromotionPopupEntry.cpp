/*
 * Registers the fields of a cross-promotion entry on top of those of PopupEntry. No field is given
 * a SerializedAs name, so renaming a member also changes the name registered here.
 */
#include "records/ads/CrossPromotionPopupEntry.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(CrossPromotionPopupEntry, PopupEntry) {
    FIELD(Id);
    FIELD(CreativeId);
    FIELD(TimeSlot);
    FIELD(Placements);
    FIELD(Priority);
    FIELD(DisplayData);
    FIELD(AssociatedPromotion);
    FIELD(LinkData);
    FIELD(Reward);
    FIELD(MaxRewardClaims);
    FIELD(HeadlineKey);
    FIELD(BodyTextKey);
    FIELD(ButtonTextKey);
    // Any one of the three video sources makes IsVideo true; the preview fields do not count.
    FIELD(ExternalVideoURL);
    FIELD(InternalVideoURL);
    FIELD(AddressableVideoKey);
    FIELD(ExternalImageURL);
    FIELD(AddressableImageKey);
    FIELD(VideoPreviewImageURL);
    FIELD(VideoPreviewImageKey);
    FIELD(AutoPlay);
    FIELD(AllowReplay);
    FIELD(AspectRatioWidth);
    FIELD(AspectRatioHeight);
    FIELD(IsMainMenuButton);
}

} // namespace VORN::Tarnox
