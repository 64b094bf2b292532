#pragma once

#include "core/Math.h"
#include "core/Ref.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace VORN {

class Texture;

/// The name of a shader property or keyword, reduced to a number. Making one looks the name up: keep it in a
/// constant where it is used every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    std::string_view Name() const;
    auto operator<=>(const PropertyId&) const = default;

private:
    int _index;
};

/// Values for a shader's uniforms, by name. A uniform takes the first value found among the material's, the
/// globals (RenderSettings::Globals) and the shader's defaults.
class ShaderProperties {
public:
    /// Marks values whose changes are not changes to what is drawn (DrawnChanges), because their owner sees to it
    /// that a frame which they would draw differently is drawn again.
    struct Unnoted {};

    ShaderProperties() = default;
    explicit ShaderProperties(Unnoted) : _notesChanges(false) {}

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, const Color& value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(PropertyId id, const Vec4& value);
    void SetTexture(PropertyId id, Shared<Texture> texture);

    /// The getters give zero or null for a property that is not set.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    Shared<Texture> GetTexture(PropertyId id) const;

    const Vec4* Find(PropertyId id) const;
    const Texture* FindTexture(PropertyId id) const;
    std::span<const std::pair<PropertyId, Shared<Texture>>> Textures() const { return _textures; }

private:
    std::vector<std::pair<PropertyId, Vec4>> _values;
    std::vector<std::pair<PropertyId, Shared<Texture>>> _textures;
    bool _notesChanges = true;
};

} // namespace VORN
