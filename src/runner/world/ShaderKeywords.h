/*
 * Pairs ids in a small aggregate whose known values are static members of the type itself. The
 * type is still incomplete at that point, so they can only be declared here and are defined in the
 * source file.
 */
#pragma once

#include "engine/render/ShaderProperties.h"

#include <array>

namespace VORN::Tarnox {

/// A shader keyword, with the property that toggles it or the group that it is a value of.
struct ShaderKeywords {
    // Braced initializers fill the two ids in this order, the keyword first.
    PropertyId keyword;
    // An id made from a name, not a number; entries of one group have the same one.
    PropertyId keyNumber;

    static const ShaderKeywords VERTEX_COLORS;
    static const ShaderKeywords DISPLACEMENT;
    static const ShaderKeywords REFLECTIONS;
    static const ShaderKeywords TINT;
    static const ShaderKeywords SCROLL;
    static const ShaderKeywords RIM;
    static const ShaderKeywords OFFSET;
    static const ShaderKeywords TEXTURE;
    static const ShaderKeywords SCREENSPACE;
    static const ShaderKeywords FOG_MULTIPLIER;
    static const ShaderKeywords MULTIPLIER_ENABLED;
    static const ShaderKeywords ALTERNATE_COLORS_ENABLED;
    static const ShaderKeywords NORMAL_OUTLINE_ENABLED;
    static const ShaderKeywords COLOR_MODE_FULL;
    static const ShaderKeywords COLOR_MODE_GRADIENT;
    static const ShaderKeywords COLOR_MODE_VERTEX_COLOR;
    static const ShaderKeywords FADE_MODE_ALPHA;
    static const ShaderKeywords FADE_MODE_ADDITIVE;
    static const ShaderKeywords FADE_MODE_MULTIPLY;
    // Copies of the entries above, not references to them.
    static const std::array<ShaderKeywords, 19> All;
};

} // namespace VORN::Tarnox
