/*
 * Keeps a material's shader, property values, render queue and keywords, and fills them in from
 * data. SetShader puts the values and the queue back to defaults, so it has to run before anything
 * else is set, and both ReadMaterial and Clone keep to that order. The main texture, colour, scale
 * and offset are ordinary properties under fixed ids. A new shader, a clone or a changed keyword
 * is noted in DrawnChanges, so that the next frame is not taken for a repeat of the last.
 */
#include "engine/render/Material.h"

#include "core/Reflect.h"
#include "engine/assets/DataReader.h"
#include "engine/render/DrawnChanges.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace VORN {
namespace {

// The property holds the scale in x and y and the offset in z and w. The id is made from its name
// once, at the first call.
PropertyId ScaleOffsetId() {
    static const PropertyId id = "_MainTex_ST";
    return id;
}

// Applies a node on top of what the material already holds: a key that is absent leaves its value
// alone, and a shader is demanded only when the material has none.
void ReadMaterial(Material& material, const DataNode& node, DataReader& reader) {
    reader.RejectUnknownKeys(
        node, {"shader", "texture", "color", "queue", "keywords", "floats", "colors", "vectors", "textures"});
    if (node.Find("shader") || !material.HasShader()) {
        const DataNode& name = reader.Require(node, "shader");
        try {
            material.SetShader(Shader::Find(name.Text));
        } catch (const AssetException& error) {
            // The failure is reported again against the node that names the shader.
            reader.Fail(name, error.what());
        }
    }
    // A material that data describes is loaded with what draws with it, and its pictures are decoded on a worker
    // meanwhile, rather than on the main thread at the first draw.
    if (const DataNode* texture = node.Find("texture")) {
        material.SetMainTexture(reader.Read<Shared<Texture>>(*texture));
        if (const Shared<Texture> main = material.MainTexture())
            main->DecodeAhead();
    }
    if (const DataNode* color = node.Find("color"))
        material.SetMainColor(reader.Read<Color>(*color));
    // Read after the shader, whose own queue would otherwise overwrite it.
    if (const DataNode* queue = node.Find("queue"))
        reader.Read(*queue, material.Queue);
    // Keywords are only added here. SetShader does not clear them, so those enabled earlier stay
    // on.
    for (const DataNode& keyword : node["keywords"].AsList())
        material.EnableKeyword(std::string_view(keyword.Text));
    for (const DataNode& entry : node["floats"].Items)
        material.SetFloat(std::string_view(entry.Key), reader.Read<float>(entry));
    for (const DataNode& entry : node["colors"].Items)
        material.SetColor(std::string_view(entry.Key), reader.Read<Color>(entry));
    for (const DataNode& entry : node["vectors"].Items)
        material.SetVector(std::string_view(entry.Key), reader.Read<Vec4>(entry));
    for (const DataNode& entry : node["textures"].Items) {
        const Shared<Texture> texture = reader.Read<Shared<Texture>>(entry);
        material.SetTexture(std::string_view(entry.Key), texture);
        if (texture)
            texture->DecodeAhead();
    }
}

} // namespace

// The shader must not be null, as its defaults are read at once. It is moved into place last
// because the lines before still use it.
void Material::SetShader(Shared<Shader> shader) {
    static_cast<ShaderProperties&>(*this) = shader->Defaults();
    DrawnChanges::Note();
    Queue = shader->Queue();
    _shader = std::move(shader);
}

PropertyId Material::MainTextureId() {
    static const PropertyId id = "_MainTex";
    return id;
}

PropertyId Material::ColorId() {
    static const PropertyId id = "_Color";
    return id;
}

Shared<Material> Material::Clone() const {
    // The constructor fills in the shader's defaults, so the values and the queue are copied over
    // them afterwards. This needs a material that has a shader.
    auto copy = New<Material>(_shader);
    static_cast<ShaderProperties&>(*copy) = *this;
    DrawnChanges::Note();
    copy->Queue = Queue;
    copy->_keywords = _keywords;
    copy->SetName(Name());
    return copy;
}

void Material::SetMainTexture(Shared<Texture> texture) {
    SetTexture(MainTextureId(), std::move(texture));
}

Vec2 Material::MainTextureOffset() const {
    const Vec4 scaleOffset = GetVector(ScaleOffsetId());
    return {scaleOffset.z, scaleOffset.w};
}

void Material::SetMainTextureOffset(const Vec2& offset) {
    // The scale is read back and written with the new offset, as both share one vector: (2, 2, 0,
    // 0) with offset (0.5, 0) becomes (2, 2, 0.5, 0).
    SetVector(ScaleOffsetId(), {Vec2(GetVector(ScaleOffsetId())), offset});
}

void Material::SetMainTextureScale(const Vec2& scale) {
    SetVector(ScaleOffsetId(), {scale, MainTextureOffset()});
}

void Material::EnableKeyword(PropertyId keyword) {
    if (!IsKeywordEnabled(keyword)) {
        // Inserting at the lower bound keeps the list sorted for the binary search, and the check
        // before it keeps out duplicates.
        _keywords.insert(std::ranges::lower_bound(_keywords, keyword), keyword);
        DrawnChanges::Note();
    }
}

void Material::DisableKeyword(PropertyId keyword) {
    if (std::erase(_keywords, keyword)) {
        DrawnChanges::Note();
    }
}

bool Material::IsKeywordEnabled(PropertyId keyword) const {
    return std::ranges::binary_search(_keywords, keyword);
}

bool Material::AnimatesWithTime() const {
    static const PropertyId ScrollSpeed = "_ScrollSpeed";
    // A material without this property counts as not scrolling; only x and y of the value matter.
    const Vec4* scroll = Find(ScrollSpeed);
    return (_shader && _shader->IsAnimated()) || (scroll && Vec2(*scroll) != Vec2(0));
}

VORN_REFLECT(Material, Object) {
    type.Attribute(ReadWith(&ReadMaterial));
}

} // namespace VORN
