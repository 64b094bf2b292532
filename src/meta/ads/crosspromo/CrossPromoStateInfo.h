#pragma once

#include "meta/ads/crosspromo/CrossPromoData.h"
#include "meta/ads/crosspromo/ImpressionData.h"
#include "meta/ads/crosspromo/RendererData.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct CrossPromotionPopupEntry;

/// The payload of a promotion's screen: what to show and the entry it comes from. At most one source is set.
struct CrossPromoStateInfo : StateInfo {
    static constexpr const char* AppId = "vizuzuzivarov"; ///< This game, as the promoting one.

    Shared<CrossPromo::Data::VideoData> VideoData;
    Shared<CrossPromo::Data::ImageData> ImageData;
    std::string VideoPreviewImageUrl; ///< An address; set only without a key.
    std::string VideoPreviewImageKey; ///< An image asset id.
    bool AutoPlay = false;
    bool AllowReplay = true;
    Shared<CrossPromotionPopupEntry> Entry;

    bool IsVideo() const { return VideoData != nullptr; }
    bool IsImage() const { return ImageData != nullptr; }
    bool IsAddressableVideoPreview() const { return !VideoPreviewImageKey.empty(); }

    CrossPromo::ImpressionData AsImpressionData() const;
    CrossPromo::CrossPromoData ToCrossPromoData() const;
};

} // namespace VORN::Tarnox
