#pragma once

#include "engine/ui/Graphic.h"

namespace VORN::Tarnox {

enum class FlipType { None, Horizontal, Vertical, Both };

/// Mirrors a graphic within its rectangle.
class FlipEffect : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;
    FlipType Flip() const { return _flip; }
    void SetFlip(FlipType flip);

private:
    VORN_REFLECTED;

    FlipType _flip = FlipType::None;
};

} // namespace VORN::Tarnox
