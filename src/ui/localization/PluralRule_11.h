/*
 * Declares the five-form rule that compares whole numbers, not their endings.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Irish.
class PluralRule_11 final : public PluralRuleOf<5> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
