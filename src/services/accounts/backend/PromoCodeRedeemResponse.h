/*
 * Carries a redeemed code's rewards as shared pointers; the list starts empty.
 */
#pragma once

#include "core/Ref.h"
#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

struct RewardItemData;

struct PromoCodeRedeemResponse : RestResponse {
    std::vector<Shared<RewardItemData>> Attachments;
};

} // namespace VORN::Tarnox
