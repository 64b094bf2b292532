#pragma once

#include "records/economy/PromotionDisplayData.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/PopupData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// Where a promoted game is found.
struct LinkData {
    std::string Singular;        ///< The preferred link.
    std::string ViewAttribution; ///< Told about each impression.
    std::string Android;
    std::string IOS;
    std::string Amazon;
    std::string SchemaId; ///< The promoted game's link scheme, and its id in analytics.

    const std::string& GetLink() const { return Singular.empty() ? Android : Singular; }
};

/// A popup or a main-menu button that promotes another game. Here a negative cap is no cap.
struct CrossPromotionPopupEntry : PopupEntry {
    std::string Id;
    std::string CreativeId;
    std::string TimeSlot;
    std::vector<std::string> Placements; ///< Names of PopupPlacement members.
    int Priority = 0;                    ///< The higher wins.
    Shared<HomeButtonPromotionDisplayData> DisplayData;
    std::string AssociatedPromotion; ///< The entry that a button opens.
    Shared<Tarnox::LinkData> LinkData;
    Shared<RewardItemData> Reward;
    int MaxRewardClaims = 0; ///< Negative for no limit.
    std::string HeadlineKey;
    std::string BodyTextKey;
    std::string ButtonTextKey;
    std::string ExternalVideoURL;
    std::string InternalVideoURL; ///< A video file that ships with the game.
    std::string AddressableVideoKey;
    std::string ExternalImageURL;
    std::string AddressableImageKey;
    std::string VideoPreviewImageURL;
    std::string VideoPreviewImageKey;
    bool AutoPlay = false;
    bool AllowReplay = true;
    int AspectRatioWidth = 16;
    int AspectRatioHeight = 9;
    bool IsMainMenuButton = false;

    bool IsAddressableVideo() const { return !AddressableVideoKey.empty(); }
    bool IsStreamingAssetsVideo() const { return !InternalVideoURL.empty(); }
    bool IsAddressableImage() const { return !AddressableImageKey.empty(); }
    bool IsVideo() const { return !ExternalVideoURL.empty() || IsAddressableVideo() || IsStreamingAssetsVideo(); }
    bool IsImage() const { return !ExternalImageURL.empty() || IsAddressableImage(); }
};

} // namespace VORN::Tarnox
