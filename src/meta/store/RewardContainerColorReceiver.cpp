/*
 * Adds the reward name's font colour to what the base receiver applies from a colour schema.
 */
#include "meta/store/RewardContainerColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "ui/schemas/RewardContainerColorData.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void RewardContainerColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    UIElementColorReceiver::ApplyColorData(data);
    // Colour data of another kind gives null here; then only the base's colours apply and the name
    // keeps its style.
    if (const auto colors = data.As<RewardContainerColorData>(); colors && _rewardName)
        ApplyFontStyle(_rewardName.Get(), colors->RewardNameFontColor);
}

VORN_REFLECT(RewardContainerColorReceiver, UIElementColorReceiver) {
    FIELD(_rewardName);
}

} // namespace VORN::Tarnox
