#pragma once

#include "engine/ui/Graphic.h"

namespace VORN::Tarnox {

enum class RepeatQuadType { Horizontal, Vertical, Both };

/// Draws a graphic's quads several times, side by side or along the diagonal.
class RepeatQuadImageEffect : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;

private:
    VORN_REFLECTED;

    float _offsetX = 0; ///< The gap between copies.
    float _offsetY = 0;
    int _amount = 1;
    RepeatQuadType _repeatType = RepeatQuadType::Horizontal;
};

} // namespace VORN::Tarnox
