#pragma once

#include "core/OrderedMap.h"
#include "meta/ads/crosspromo/CrossPromoData.h"
#include "meta/ads/crosspromo/DeepLinkData.h"

#include <string>
#include <string_view>

namespace VORN::CrossPromo {

/// A map of texts, written in its own order.
using StringMap = OrderedMap<std::string, std::string>;

/// The compact JSON forms that links carry. Each reader throws `FormatException` for text that does not fit.
class CrossPromoJson {
public:
    /// {"impression_id":…,"source_game":…,"campaign_id":…}; an absent field is null.
    static std::string Serialize(const DeepLinkData& data);
    /// Members in any order, unknown ones skipped, missing ones absent; nothing for the text "null".
    static std::optional<DeepLinkData> DeserializeDeepLinkData(std::string_view json);

    static std::string Serialize(const StringMap& map);
    /// An object of text members; nothing for the text "null".
    static std::optional<StringMap> DeserializeStringMap(std::string_view json);
};

} // namespace VORN::CrossPromo
