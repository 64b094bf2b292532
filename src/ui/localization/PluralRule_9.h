/*
 * Declares the three-form rule where 22 goes with 2, but 21 not with 1.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Polish.
class PluralRule_9 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
