/*
 * Declares the four-form rule that goes by a number's last two digits.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Slovenian, Sorbian.
class PluralRule_10 final : public PluralRuleOf<4> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
