#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN {

/// Base of textures, sprites, meshes, shaders and materials. They are held by `Shared`.
class RenderAsset : public Trackable {
public:
    virtual ~RenderAsset() = default;

    std::string Name;
};

} // namespace VORN
