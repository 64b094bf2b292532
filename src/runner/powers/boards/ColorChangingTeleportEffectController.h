#pragma once

#include "runner/powers/boards/AnimatedTeleportEffectController.h"

#include <initializer_list>

namespace VORN::Tarnox {

class CharacterInfo;

/// Each teleport moves the board and effect textures on to another of their colour bands, which lie side by side.
class ColorChangingTeleportEffectController final : public AnimatedTeleportEffectController {
public:
    void Initialize(CharacterInfo& character) override;
    /// The next offset for `current`, given a draw from [0, colour count): never the band shown now.
    static float NextBandOffset(int colorCount, float current, int draw);

private:
    VORN_REFLECTED;

    void OnLaneChangingStarted(int direction) override;

    int _colorCount = 1; ///< Bands in the texture, side by side. With fewer than 2 there is no other to go to.
    RendererList _effectRenderers;
    bool _offsetInXAxis = true;
    MaterialList _affectedMaterials;
};

} // namespace VORN::Tarnox
