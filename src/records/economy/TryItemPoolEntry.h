#pragma once

#include <string>

namespace VORN::Tarnox {

struct TryItemPoolEntry {
    std::string ReferenceProductId; ///< What the offer is reported as.
    std::string ProductId;          ///< Required; a product id, tried and then offered.
    int Weight = 0;                 ///< Odds against the other entries left; 0 or more, 0 is drawn only when alone.
};

} // namespace VORN::Tarnox
