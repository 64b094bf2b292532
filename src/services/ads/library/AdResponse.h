/*
 * Gives answers about ads a type of their own, adding nothing to the base.
 */
#pragma once

#include "services/ads/library/BaseServiceResponse.h"

namespace VORN::Ads {

struct AdResponse : BaseServiceResponse {};

} // namespace VORN::Ads
