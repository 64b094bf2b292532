/*
 * Switches each star on or off by its index: with 3 stars and `numStars` 2, indexes 0 and 1 show
 * and 2 hides.
 */
#include "meta/crew/widgets/CrewMultiplierWidget.h"

#include "engine/ui/Image.h"

namespace VORN::Tarnox {

void CrewMultiplierWidget::ShowStars(int numStars) {
    for (int index = 0; index < static_cast<int>(_stars.size()); ++index)
        _stars[index]->Owner().SetActive(index < numStars);
}

VORN_REFLECT(CrewMultiplierWidget, Component) {
    FIELDS(_stars);
}

} // namespace VORN::Tarnox
