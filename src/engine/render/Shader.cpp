#include "engine/render/Shader.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "engine/assets/Assets.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace VORN {
namespace {

std::string AssetIdOf(std::string_view name) {
    return fmt::format("shader_{}.glsl", name);
}

void ImportShader(AssetImport& import) {
    import.Add(
        New<Shader>(import.ReadBytes(), [](std::string_view name) { return Assets::ReadBytes(AssetIdOf(name)); }));
}

const AssetImporter importer(".glsl", &ImportShader);

} // namespace

Shader::Shader(std::string_view source, const IncludeReader& readInclude) {
    _defaults.SetVector("_Color", Vec4(1));
    _defaults.SetVector("_MainTex_ST", {1, 1, 0, 0});
    _defaults.SetFloat("_FogMultiplier", 1);
    _defaults.SetFloat("_Displacement", 0);
    _defaults.SetInt("_ZWrite", 1);
    _defaults.SetInt("_ZTest", 1);
    _defaults.SetInt("_CullMode", 2);
    std::set<std::string> included;
    Append(source, readInclude, included);
}

Shared<Shader> Shader::Find(std::string_view name) {
    return std::static_pointer_cast<Shader>(Assets::Load<Shader>(AssetIdOf(name))->shared_from_this());
}

void Shader::Append(std::string_view source, const IncludeReader& readInclude, std::set<std::string>& included) {
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word.starts_with("//")) {
            continue; // so that shaders whose code is the same have the same source, and share their programs
        }
        if (word == "#pragma") {
            ReadPragma(words);
        } else if (word != "#include") {
            _source += line + '\n';
        } else if (words >> std::quoted(word); included.insert(word).second) {
            Append(readInclude(word), readInclude, included);
        }
    }
}

void Shader::ReadPragma(std::istream& words) {
    constexpr std::array<std::string_view, 5> BlendNames{"off", "alpha", "premultiplied", "add", "keep"};
    std::string kind;
    std::string name;
    words >> kind;
    // A queue that is not a number falls through to the throw at the end.
    if (kind == "queue" && words >> _queue) {
        return;
    }
    if (kind == "unbent") {
        _bends = false;
        return;
    }
    if (kind == "animated") {
        _animated = true;
        return;
    }
    if (kind == "textured") {
        _alwaysTextured = true;
        return;
    }
    words >> name;
    if (const auto mode = std::ranges::find(BlendNames, name); kind == "blend" && mode != BlendNames.end()) {
        // BlendNames must keep the order of BlendMode, since the index is the mode: "add" is at 3,
        // which is BlendMode::Add.
        _blend = static_cast<BlendMode>(mode - BlendNames.begin());
    } else if (Vec4 value(0, 0, 0, 1); kind == "property" && words >> value.x) {
        // Components left out keep their starting values: "_Name 1 0 0" gives (1, 0, 0, 1).
        words >> value.y >> value.z >> value.w;
        _defaults.SetVector(std::string_view(name), value);
    } else {
        throw Exception(fmt::format("Bad shader pragma: {} {}", kind, name));
    }
}

VORN_REFLECT(Shader, Object) {}

} // namespace VORN
