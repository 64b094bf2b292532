/*
 * Declares the five-form rule that sets whole millions apart from other numbers.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Breton.
class PluralRule_16 final : public PluralRuleOf<5> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
