/*
 * Declares the three-form rule that keeps form 0 for zero alone.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Latvian, Latgalian.
class PluralRule_3 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
