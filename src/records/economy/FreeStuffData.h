#pragma once

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

struct TimeSlotData;

struct FreeStuffData {
    Shared<TimeSlotData> WeeklyFacebookGiftTimeSlot() const {
        return KeyReference<TimeSlotData>::Get(WeeklyFacebookGiftTimeSlotId);
    }

    std::string WeeklyFacebookGiftTimeSlotId;    ///< Required; the slot whose each occurrence gives one gift.
    int FreeLootBoxTime = 0;                     ///< Seconds between free boxes.
    int MaxAdLootBoxes = 0;                      ///< How many more boxes advertisements can earn after each free one.
    RewardList AdditionalFacebookConnectRewards; ///< Required; given with the character for signing in with Facebook.
};

} // namespace VORN::Tarnox
