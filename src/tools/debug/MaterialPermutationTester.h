#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Shader;
class Texture;
} // namespace VORN

namespace VORN::Tarnox {

/// A shader and a texture for trying materials by hand; no behaviour.
class MaterialPermutationTester : public Component {
private:
    VORN_REFLECTED;

    Shared<Shader> _shader;
    Shared<Texture> _texture;
};

} // namespace VORN::Tarnox
