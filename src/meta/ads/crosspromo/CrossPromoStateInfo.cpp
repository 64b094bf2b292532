/*
 * Turns a promotion entry into the data that the presenter reports and opens; a missing entry or
 * missing links leave the fields concerned at their defaults.
 */
#include "meta/ads/crosspromo/CrossPromoStateInfo.h"

#include "core/Type.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "records/ads/LinkData.h"

namespace VORN::Tarnox {

CrossPromo::ImpressionData CrossPromoStateInfo::AsImpressionData() const {
    CrossPromo::ImpressionData data;
    if (!Entry)
        return data;
    data.Placement = Entry->IsMainMenuButton ? std::string("Button") : EnumName(Entry->Placement);
    // Id "spring" in time slot "week2" gives "spring_week2", so the same entry counts as a
    // separate campaign in each time slot.
    data.CampaignId = Entry->Id + "_" + Entry->TimeSlot;
    data.CreativeId = Entry->CreativeId;
    data.SourceAppId = AppId;
    if (Entry->LinkData)
        data.TargetAppId = Entry->LinkData->SchemaId;
    return data;
}

CrossPromo::CrossPromoData CrossPromoStateInfo::ToCrossPromoData() const {
    CrossPromo::CrossPromoData data;
    data.ImpressionData = AsImpressionData();
    // Downloaded data may lack the links: then there is nothing to open or tell.
    if (Entry && Entry->LinkData) {
        data.StoreURL = Entry->LinkData->GetLink();
        data.ViewAttributionURL = Entry->LinkData->ViewAttribution;
    }
    return data;
}

} // namespace VORN::Tarnox
