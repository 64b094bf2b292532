/*
 * Declares the six-form rule, the one that gives zero its last index.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Arabic.
class PluralRule_12 final : public PluralRuleOf<6> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
