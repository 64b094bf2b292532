/*
 * Finds the number of icons for an amount in a table of thresholds.
 */
#include "ui/flying/FlyingSpriteSetup.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN::Tarnox {

int FlyingSpriteSetup::SpritesForAmount(int amount) const {
    int sprites = 0;
    for (const FlyingSpriteAmountMapping& mapping : AmountMapping) {
        // Relies on the rising order. If 1, 10 and 100 give 1, 3 and 5 icons, an amount of 50
        // gives 3 and 0 gives none.
        if (mapping.MinAmount > amount)
            break;
        sprites = mapping.NumSprites;
    }
    return sprites;
}
VORN_REFLECT(FlyingSpriteSetup::FlyingSpriteAmountMapping) {
    FIELDS(MinAmount, NumSprites);
}
VORN_REFLECT(FlyingSpriteSetup) {
    FIELDS(Sprite, RewardType, RewardId, AmountMapping);
}

} // namespace VORN::Tarnox
