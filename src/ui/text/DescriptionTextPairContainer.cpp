/*
 * Writes a pair of texts into two labels, and without a sub text switches off that label's whole
 * object instead of blanking it.
 */
#include "ui/text/DescriptionTextPairContainer.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

void DescriptionTextPairContainer::SetTexts(const DescriptionTextPair& pair) {
    _mainLabel->SetText(pair.MainText);
    if (pair.SubText.empty())
        _subLabel->Owner().SetActive(false);
    else
        _subLabel->SetText(pair.SubText);
}
VORN_REFLECT(DescriptionTextPairContainer, Component) {
    FIELDS(_mainLabel, _subLabel);
}

} // namespace VORN::Tarnox
