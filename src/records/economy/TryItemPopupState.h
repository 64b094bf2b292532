#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct TryItemPopupState {
    int MinRunToShow = 0;                         ///< The total of runs from which the popup may show again.
    int CurrentImpressions = 0;                   ///< Stored, never read.
    std::vector<std::string> LastOfferedProducts; ///< Product ids, in the order offered; those are not offered again.
    bool ShouldOfferPurchase = false;             ///< The trial was played, and its offer is due.
};

} // namespace VORN::Tarnox
