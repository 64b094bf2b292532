#pragma once

#include "engine/render/Shader.h"

#include <span>

namespace VORN {

/// A shader with values for it. A material asset is shared by everything that names it: Clone it before changing
/// it for one object. Renderers that share a material and a mesh are drawn together.
class Material : public RenderAsset, public ShaderProperties {
public:
    explicit Material(Shared<Shader> shader);

    static PropertyId MainTextureId();
    static PropertyId ColorId();

    Shared<Material> Clone() const;
    const Shader& GetShader() const { return *_shader; }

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
    std::span<const PropertyId> Keywords() const { return _keywords; }

    int Queue; ///< The render queue: lower ones are drawn first. It starts as the shader's.

private:
    Shared<Shader> _shader;
    std::vector<PropertyId> _keywords; ///< Sorted.
};

} // namespace VORN
