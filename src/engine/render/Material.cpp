#include "engine/render/Material.h"

#include "core/Reflect.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace VORN {
namespace {

PropertyId ScaleOffsetId() {
    static const PropertyId id = "_MainTex_ST";
    return id;
}

} // namespace

Material::Material(Shared<Shader> shader)
    : ShaderProperties(shader->Defaults()), Queue(shader->Queue()), _shader(std::move(shader)) {}

PropertyId Material::MainTextureId() {
    static const PropertyId id = "_MainTex";
    return id;
}

PropertyId Material::ColorId() {
    static const PropertyId id = "_Color";
    return id;
}

Shared<Material> Material::Clone() const {
    return New<Material>(*this);
}

void Material::SetMainTexture(Shared<Texture> texture) {
    SetTexture(MainTextureId(), std::move(texture));
}

Vec2 Material::MainTextureOffset() const {
    const Vec4 scaleOffset = GetVector(ScaleOffsetId());
    return {scaleOffset.z, scaleOffset.w};
}

void Material::SetMainTextureOffset(const Vec2& offset) {
    SetVector(ScaleOffsetId(), {Vec2(GetVector(ScaleOffsetId())), offset});
}

void Material::SetMainTextureScale(const Vec2& scale) {
    SetVector(ScaleOffsetId(), {scale, MainTextureOffset()});
}

void Material::EnableKeyword(PropertyId keyword) {
    if (!IsKeywordEnabled(keyword)) {
        _keywords.insert(std::ranges::lower_bound(_keywords, keyword), keyword);
    }
}

void Material::DisableKeyword(PropertyId keyword) {
    std::erase(_keywords, keyword);
}

bool Material::IsKeywordEnabled(PropertyId keyword) const {
    return std::ranges::binary_search(_keywords, keyword);
}

} // namespace VORN
