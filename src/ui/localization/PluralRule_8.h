/*
 * Declares the three-form rule that treats 22 differently from 2.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Czech, Slovak.
class PluralRule_8 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
