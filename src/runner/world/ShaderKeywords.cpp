/*
 * Defines the table that ties each shader keyword to a second name, and gathers the entries in All
 * for code that has to go through every one. The entries come in two forms: thirteen switches,
 * each with a property of its own, and two groups of three whose entries share the group's name.
 * All copies the entries, so it has to stay below them: statics in one source file are initialized
 * in the order of their definitions.
 */
#include "runner/world/ShaderKeywords.h"

namespace VORN::Tarnox {

// From here to NORMAL_OUTLINE_ENABLED, each keyword pairs with its own _Has property, so the
// second name alone is enough to tell these entries apart.
const ShaderKeywords ShaderKeywords::VERTEX_COLORS{"VERTEX_COLORS_ENABLED", "_HasVertexColors"};
const ShaderKeywords ShaderKeywords::DISPLACEMENT{"DISPLACEMENT_ENABLED", "_HasDisplacement"};
const ShaderKeywords ShaderKeywords::REFLECTIONS{"REFLECTIONS_ENABLED", "_HasReflections"};
const ShaderKeywords ShaderKeywords::TINT{"TINT_ENABLED", "_HasTint"};
const ShaderKeywords ShaderKeywords::SCROLL{"SCROLL_ENABLED", "_HasScroll"};
const ShaderKeywords ShaderKeywords::RIM{"RIM_ENABLED", "_HasRim"};
const ShaderKeywords ShaderKeywords::OFFSET{"OFFSET_ENABLED", "_HasOffset"};
const ShaderKeywords ShaderKeywords::TEXTURE{"TEXTURE_ENABLED", "_HasTexture"};
const ShaderKeywords ShaderKeywords::SCREENSPACE{"SCREENSPACE_ENABLED", "_HasScreenSpace"};
const ShaderKeywords ShaderKeywords::FOG_MULTIPLIER{"FOG_MULTIPLIER_ENABLED", "_HasFogMultiplier"};
// Separate from FOG_MULTIPLIER above: that one goes with _HasFogMultiplier, this one with
// _HasMultiplier.
const ShaderKeywords ShaderKeywords::MULTIPLIER_ENABLED{"MULTIPLIER_ENABLED", "_HasMultiplier"};
const ShaderKeywords ShaderKeywords::ALTERNATE_COLORS_ENABLED{"ALTERNATE_COLORS_ENABLED", "_HasAlternateColors"};
const ShaderKeywords ShaderKeywords::NORMAL_OUTLINE_ENABLED{"NORMAL_OUTLINE_ENABLED", "_HasNormalOutline"};
// The second name is now a group. COLOR_MODE stands in three entries, so a search by it alone
// cannot tell which value is meant; the keyword has to decide.
const ShaderKeywords ShaderKeywords::COLOR_MODE_FULL{"COLOR_MODE_FULL", "COLOR_MODE"};
const ShaderKeywords ShaderKeywords::COLOR_MODE_GRADIENT{"COLOR_MODE_GRADIENT", "COLOR_MODE"};
const ShaderKeywords ShaderKeywords::COLOR_MODE_VERTEX_COLOR{"COLOR_MODE_VERTEX_COLOR", "COLOR_MODE"};
const ShaderKeywords ShaderKeywords::FADE_MODE_ALPHA{"FADE_MODE_ALPHA", "FADE_MODE"};
// The keyword ends in _SCREEN, which the member's name leaves out.
const ShaderKeywords ShaderKeywords::FADE_MODE_ADDITIVE{"FADE_MODE_ADDITIVE_SCREEN", "FADE_MODE"};
const ShaderKeywords ShaderKeywords::FADE_MODE_MULTIPLY{"FADE_MODE_MULTIPLY", "FADE_MODE"};
// Holds 13 switches + 3 colour modes + 3 fade modes = 19 entries. A new keyword has to be added
// here as well as defined above, and the size raised here and in the header.
const std::array<ShaderKeywords, 19> ShaderKeywords::All{VERTEX_COLORS,
                                                         DISPLACEMENT,
                                                         REFLECTIONS,
                                                         TINT,
                                                         SCROLL,
                                                         RIM,
                                                         OFFSET,
                                                         TEXTURE,
                                                         SCREENSPACE,
                                                         FOG_MULTIPLIER,
                                                         MULTIPLIER_ENABLED,
                                                         ALTERNATE_COLORS_ENABLED,
                                                         NORMAL_OUTLINE_ENABLED,
                                                         COLOR_MODE_FULL,
                                                         COLOR_MODE_GRADIENT,
                                                         COLOR_MODE_VERTEX_COLOR,
                                                         FADE_MODE_ALPHA,
                                                         FADE_MODE_ADDITIVE,
                                                         FADE_MODE_MULTIPLY};

} // namespace VORN::Tarnox
