#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Zero, then other: Jivaro.
class PluralRule_17 final : public PluralRuleOf<2> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
