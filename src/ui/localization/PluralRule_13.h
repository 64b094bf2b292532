/*
 * Declares the four-form rule that mixes exact numbers with two-digit endings.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Maltese.
class PluralRule_13 final : public PluralRuleOf<4> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
