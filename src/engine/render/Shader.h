#pragma once

#include "engine/render/GpuCopy.h"
#include "engine/render/ShaderProperties.h"
#include "engine/scene/Object.h"

#include <functional>
#include <set>
#include <string>

namespace VORN {

enum class BlendMode { Off, Alpha, Premultiplied, Add, Keep };

namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int LastOpaque = 2500; ///< Later queues are sorted far to near.
inline constexpr int Transparent = 3000;
} // namespace RenderQueue

/// The shader "x" is the asset shader_x.glsl: GLSL ES 3.0 for both stages (see shader_common.glsl), with
///     #include "y"                  the text of shader_y.glsl
///     #pragma queue 3000            the render queue of its materials
///     #pragma blend alpha           off, alpha, premultiplied, add or keep (which leaves colour alone)
///     #pragma unbent                tells culling that the shader does not bend the world
///     #pragma animated              its picture changes with _Time alone, so a still frame is drawn again as time
///                                   passes (a texture that scrolls by _ScrollSpeed needs no pragma)
///     #pragma property _Name 1 0 0  what a material holds until it sets its own value
///     #pragma textured              one program for all its materials: one without a main texture reads the white
///                                   picture, which gives what its untextured lines would, for a texture read a pixel
///                                   (each program kept compiled holds about a megabyte in a software driver)
/// Three properties set drawing state: _ZWrite (1), _ZTest (1) and _CullMode (0 none, 1 front, 2 back: the default).
class Shader : public NamedObject {
public:
    using IncludeReader = std::function<std::string(std::string_view name)>;

    /// Throws on a bad pragma. The GLSL itself is compiled when first drawn with.
    Shader(std::string_view source, const IncludeReader& readInclude);

    /// Throws when there is none of that name.
    static Shared<Shader> Find(std::string_view name);

    const std::string& Source() const { return _source; }
    int Queue() const { return _queue; }
    BlendMode Blend() const { return _blend; }
    bool Bends() const { return _bends; }
    bool IsAnimated() const { return _animated; }
    bool IsAlwaysTextured() const { return _alwaysTextured; }
    const ShaderProperties& Defaults() const { return _defaults; }

private:
    friend struct GlProgram;

    void Append(std::string_view source, const IncludeReader& readInclude, std::set<std::string>& included);
    void ReadPragma(std::istream& words);

    std::string _source;
    int _queue = RenderQueue::Opaque;
    BlendMode _blend = BlendMode::Off;
    bool _bends = true;
    bool _animated = false;
    bool _alwaysTextured = false;
    ShaderProperties _defaults;
    mutable GpuSlot _gpu;
};

} // namespace VORN
