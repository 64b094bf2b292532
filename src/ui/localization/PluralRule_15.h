/*
 * Declares the two-form rule that puts 21 with 1, but not 11.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Icelandic, Macedonian.
class PluralRule_15 final : public PluralRuleOf<2> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
