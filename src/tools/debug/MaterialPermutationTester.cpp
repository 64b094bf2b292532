#include "tools/debug/MaterialPermutationTester.h"

#include "core/Reflect.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace VORN::Tarnox {

VORN_REFLECT(MaterialPermutationTester, Component) {
    FIELDS(_shader, _texture);
}

} // namespace VORN::Tarnox
