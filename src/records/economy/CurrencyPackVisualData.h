#pragma once

#include <string>

namespace VORN::Tarnox {

/// The picture and menu model of the amounts from `Min` to `Max`.
struct CurrencyPackVisualData {
    std::string IconId;  ///< An image asset id.
    std::string ModelId; ///< A menu model's asset id.
    int Min = 0;         ///< The smallest amount, included,
    int Max = 0;         ///< to the largest, included.
};

} // namespace VORN::Tarnox
