#pragma once

namespace VORN::Tarnox {

/// How a currency's icon address is made from its format.
enum class CurrencyVisualAddressType {
    Default, ///< The format is the address.
    Season,  ///< The running season hunt's visuals id fills the format's {0}.
};

} // namespace VORN::Tarnox
