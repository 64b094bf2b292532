#pragma once

#include "engine/render/MeshRenderer.h"

namespace VORN {

/// Draws a picture on a unit square round its origin, facing -z: a blob shadow, a flash, a ring.
class QuadRenderer final : public MeshRenderer {
public:
    QuadRenderer();
};

} // namespace VORN
