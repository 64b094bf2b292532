#pragma once

#include "ui/localization/IPluralRule.h"

namespace VORN::Tarnox {

/// The rules by number, 0 to 19; there is no rule 14.
template <int Forms>
class PluralRuleOf : public IPluralRule {
public:
    int PluralForms() const final { return Forms; }
};

} // namespace VORN::Tarnox
