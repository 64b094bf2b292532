#pragma once

#include "core/Ref.h"

#include <cstddef>
#include <vector>

namespace VORN {
class Material;
class SkinnedMeshRenderer;
class Texture;
} // namespace VORN

namespace VORN::Tarnox {

enum class CharacterGraphicsRendererFlag { None = 0, Main = 1, Head = 2, Outfit = 4 };

/// What a texture swap changed, so that it can be undone.
struct TextureSetObject {
    struct Slot {
        Ref<SkinnedMeshRenderer> Renderer;
        size_t Index = 0;
        Shared<Material> OriginalMaterial;
        Shared<Texture> OriginalTexture;
    };

    CharacterGraphicsRendererFlag Flags = CharacterGraphicsRendererFlag::None;
    std::vector<Slot> Slots;
};

} // namespace VORN::Tarnox
