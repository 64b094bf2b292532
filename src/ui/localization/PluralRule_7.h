#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Russian, Ukrainian, Belarusian.
class PluralRule_7 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
