/*
 * Builds the id of each shader property from the property's name. The string is the part that has
 * to match the shader; the member name is only the C++ handle, and in a few places the two differ.
 * These are static objects, so unless PropertyId can be initialized at compile time, a static
 * initializer in another source file may run before them and must not count on their values.
 */
#include "runner/world/ShaderConstants.h"

namespace VORN::Tarnox {

const PropertyId ShaderConstants::_Displacement = "_Displacement";
const PropertyId ShaderConstants::_BGDistanceFromPlayer = "_BGDistanceFromPlayer";
const PropertyId ShaderConstants::_MainTex = "_MainTex";
const PropertyId ShaderConstants::_Color = "_Color";
const PropertyId ShaderConstants::_RefColor = "_RefColor";
const PropertyId ShaderConstants::_RefCube = "_RefCube";
const PropertyId ShaderConstants::_RefDir = "_RefDir";
const PropertyId ShaderConstants::_ScrollSpeed = "_ScrollSpeed";
const PropertyId ShaderConstants::_FogMultiplier = "_FogMultiplier";
const PropertyId ShaderConstants::_RimPower = "_RimPower";
const PropertyId ShaderConstants::_RimAmount = "_RimAmount";
const PropertyId ShaderConstants::_LightDirect = "_LightDirect";
const PropertyId ShaderConstants::_LightAmbient = "_LightAmbient";
const PropertyId ShaderConstants::_LightDirection = "_LightDirection";
const PropertyId ShaderConstants::_SunColor = "_SunColor";
const PropertyId ShaderConstants::_GradientA = "_GradientA";
const PropertyId ShaderConstants::_GradientB = "_GradientB";
const PropertyId ShaderConstants::_TextScale = "_TextScale";
const PropertyId ShaderConstants::_TopColor = "_TopColor";
const PropertyId ShaderConstants::_BottomColor = "_BottomColor";
// Named apart from _FogMultiplier above, so a value set through one id does not reach the other.
const PropertyId ShaderConstants::_Multiplier = "_Multiplier";
const PropertyId ShaderConstants::_Power = "_Power";
// This and _DisplaceScrollSpeed are properties of their own beside _ScrollSpeed; setting that one
// leaves these two as they were.
const PropertyId ShaderConstants::_TextureScrollSpeed = "_TextureScrollSpeed";
const PropertyId ShaderConstants::_DisplaceScrollSpeed = "_DisplaceScrollSpeed";
const PropertyId ShaderConstants::_DisplaceStrength = "_DisplaceStrength";
const PropertyId ShaderConstants::_ReflectionDistortion = "_ReflectionDistortion";
const PropertyId ShaderConstants::_MainColor = "_MainColor";
const PropertyId ShaderConstants::_FoamColor = "_FoamColor";
const PropertyId ShaderConstants::_AlphaKillValue = "_AlphaKillValue";
const PropertyId ShaderConstants::_BendX = "_BendX";
const PropertyId ShaderConstants::_BendY = "_BendY";
const PropertyId ShaderConstants::_BendStart = "_BendStart";
const PropertyId ShaderConstants::_MaskProgress = "_MaskProgress";
const PropertyId ShaderConstants::_IconMap = "_IconMap";
const PropertyId ShaderConstants::_SrcMode = "_SrcMode";
const PropertyId ShaderConstants::_DstMode = "_DstMode";
const PropertyId ShaderConstants::_CullMode = "_CullMode";
const PropertyId ShaderConstants::_ZWrite = "_ZWrite";
const PropertyId ShaderConstants::_ZTest = "_ZTest";
// This member and the next two lack the underscore that their strings begin with. Copying the
// member name into the string would name a different property.
const PropertyId ShaderConstants::PlayerPos = "_PlayerPos";
const PropertyId ShaderConstants::MeshSize = "_MeshSize";
const PropertyId ShaderConstants::ColorSize = "_ColorSize";
// Member and string differ by a whole word: the property is _AlternateColorValue. A search for the
// member's name finds the C++ uses but not the property's name.
const PropertyId ShaderConstants::_AlternateColorRatio = "_AlternateColorValue";
const PropertyId ShaderConstants::_AlternateRefColor = "_AlternateRefColor";
const PropertyId ShaderConstants::_IndentTex = "_IndentTex";
const PropertyId ShaderConstants::_FrameTime = "_FrameTime";
const PropertyId ShaderConstants::_SecondsPerFrame = "_SecondsPerFrame";
const PropertyId ShaderConstants::_OutlineWidth = "_OutlineWidth";
const PropertyId ShaderConstants::_OutlineColor = "_OutlineColor";

} // namespace VORN::Tarnox
