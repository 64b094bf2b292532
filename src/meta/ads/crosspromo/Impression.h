#pragma once

#include "meta/ads/crosspromo/ImpressionData.h"

#include <optional>
#include <string>

namespace VORN::CrossPromo {

struct DeepLinkData;

/// One showing of a promotion.
struct Impression : ImpressionData {
    Impression() = default;
    /// A new random id; the fields are copied when `data` is given.
    explicit Impression(const ImpressionData* data);
    /// The showing that another game's link carries in.
    explicit Impression(const DeepLinkData& data);

    std::optional<std::string> Id;
};

} // namespace VORN::CrossPromo
