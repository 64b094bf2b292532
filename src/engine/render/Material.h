#pragma once

#include "engine/render/Shader.h"

#include <span>

namespace VORN {

/// A shader with values for it. A material asset is shared by everything that names it: Clone it before changing
/// it for one object. Renderers that share a material and a mesh are drawn together.
class Material : public NamedObject, public ShaderProperties {
public:
    /// Unusable until it has a shader.
    Material() = default;
    explicit Material(Shared<Shader> shader) { SetShader(std::move(shader)); }

    static PropertyId MainTextureId();
    static PropertyId ColorId();

    Shared<Material> Clone() const;
    bool HasShader() const { return _shader != nullptr; }
    const Shader& GetShader() const { return *_shader; }
    /// Also puts every property and the queue back to that shader's defaults.
    void SetShader(Shared<Shader> shader);

    Color MainColor() const { return GetColor(ColorId()); }
    void SetMainColor(const Color& color) { SetColor(ColorId(), color); }
    Shared<Texture> MainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(Shared<Texture> texture);
    Vec2 MainTextureOffset() const;
    void SetMainTextureOffset(const Vec2& offset);
    void SetMainTextureScale(const Vec2& scale);

    /// Each set of keywords is a variant of the shader, compiled at its first draw.
    void EnableKeyword(PropertyId keyword);
    void DisableKeyword(PropertyId keyword);
    bool IsKeywordEnabled(PropertyId keyword) const;

    /// Whether what it draws changes as time (_Time) passes, with nothing else changed: its shader animates, or its
    /// main texture scrolls.
    bool AnimatesWithTime() const;
    std::span<const PropertyId> Keywords() const { return _keywords; }

    int Queue = RenderQueue::Opaque; ///< The render queue: lower ones are drawn first. It starts as the shader's.

private:
    Shared<Shader> _shader;
    std::vector<PropertyId> _keywords; ///< Sorted.
};

/// Properties are not described fields, so the general way of cloning an asset would leave them out.
inline Shared<Material> Clone(Material& original) {
    return original.Clone();
}

} // namespace VORN
