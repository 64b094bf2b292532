#pragma once

#include "records/ads/LinkData.h"
#include "records/economy/HomeButtonPromotionDisplayData.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/PopupData.h"
#include "records/menus/PopupEntry.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// A popup or a main-menu button that promotes another game. Here a negative cap is no cap.
struct CrossPromotionPopupEntry : PopupEntry {
    std::string Id;                                     ///< Unique; keys the seen counts in the save file.
    std::string CreativeId;                             ///< The creative's id in analytics.
    std::string TimeSlot;                               ///< A time slot id; empty for none.
    std::vector<std::string> Placements;                ///< Names of PopupPlacement members.
    int Priority = 0;                                   ///< The higher wins.
    Shared<HomeButtonPromotionDisplayData> DisplayData; ///< How its main-menu button looks; null for none.
    std::string AssociatedPromotion;                    ///< The `Id` of the entry that a button opens.
    Shared<Tarnox::LinkData> LinkData;                  ///< Null for no link.
    Shared<RewardItemData> Reward;                      ///< Null for none.
    int MaxRewardClaims = 0;                            ///< Negative for no limit.
    std::string HeadlineKey;                            ///< Text key.
    std::string BodyTextKey;                            ///< Text key.
    std::string ButtonTextKey;                          ///< Text key.
    std::string ExternalVideoURL;                       ///< An address to stream; empty for none.
    std::string InternalVideoURL;                       ///< A video file that ships with the game.
    std::string AddressableVideoKey;                    ///< A video asset id; empty for none.
    std::string ExternalImageURL;                       ///< An address; empty for none.
    std::string AddressableImageKey;                    ///< An image asset id; empty for none.
    std::string VideoPreviewImageURL;                   ///< An address for the still before the video plays.
    std::string VideoPreviewImageKey;                   ///< An image asset id for that still.
    bool AutoPlay = false;                              ///< Whether the video starts by itself.
    bool AllowReplay = true;                            ///< Whether the video may be played again.
    int AspectRatioWidth = 16;     ///< Of the video or image, with AspectRatioHeight; 16 to 9 by default.
    int AspectRatioHeight = 9;     ///< See AspectRatioWidth.
    bool IsMainMenuButton = false; ///< A main-menu button in place of a popup.

    bool IsAddressableVideo() const { return !AddressableVideoKey.empty(); }
    bool IsStreamingAssetsVideo() const { return !InternalVideoURL.empty(); }
    bool IsAddressableImage() const { return !AddressableImageKey.empty(); }
    bool IsVideo() const { return !ExternalVideoURL.empty() || IsAddressableVideo() || IsStreamingAssetsVideo(); }
    bool IsImage() const { return !ExternalImageURL.empty() || IsAddressableImage(); }
};

} // namespace VORN::Tarnox
