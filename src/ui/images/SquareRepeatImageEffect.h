#pragma once

#include "engine/ui/Graphic.h"

namespace VORN::Tarnox {

/// Mirrors a simple image about its bottom right corner into a pattern of twice its width and height.
class SquareRepeatImageEffect : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;
    Color GetColor() const { return _color; }
    void SetColor(Color color);

private:
    VORN_REFLECTED;

    Color _color;
};

} // namespace VORN::Tarnox
