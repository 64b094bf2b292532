#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Bosnian, Croatian, Serbian: the same choice as rule 7.
class PluralRule_19 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
