#pragma once

namespace VORN::Tarnox {

/// A logistic curve that turns an amount, or a time left, into a price.
struct CurrencyConversionData {
    int Convert(double value) const { return Convert(Max, value); }
    /// The same curve with `baseValue` as its ceiling.
    int Convert(float baseValue, double timeLeftSeconds) const;

    float Max = 0;       ///< The ceiling, neared as the time (or amount) left grows; prices are rounded up.
    float Steepness = 0; ///< With nothing left the price is `Max / (1 + Steepness)`; 0 keeps it at `Max`.
    float Sheerness = 0; ///< Per second (or unit) left: how fast the price climbs to `Max`; 0 keeps it at its floor.
};

} // namespace VORN::Tarnox
