#pragma once

#include <optional>
#include <string>

namespace VORN::UserAttribution {

struct CustomRevenueData {
    std::string EventName;
    std::string Currency;
    double Amount = 0;
    std::optional<std::string> ProductSKU; ///< Without it, the rest is not sent.
    std::string ProductName;
    std::string ProductCategory;
    int ProductQuantity = 0;
    double ProductPrice = 0;
};

} // namespace VORN::UserAttribution
