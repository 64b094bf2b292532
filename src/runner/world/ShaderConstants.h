/*
 * Gives C++ code one shared id for each shader property, so that users need not repeat the name as
 * a string. A misspelt member stops the build, which a misspelt string would not. The members are
 * only declared here: a new one also needs its definition, with the property's name, in
 * ShaderConstants.cpp, or its first use fails to link.
 */
#pragma once

#include "engine/render/ShaderProperties.h"

namespace VORN::Tarnox {

/// The properties of the world's shaders.
struct ShaderConstants {
    static const PropertyId _Displacement;
    static const PropertyId _BGDistanceFromPlayer;
    static const PropertyId _MainTex;
    static const PropertyId _Color;
    static const PropertyId _RefColor;
    static const PropertyId _RefCube;
    static const PropertyId _RefDir;
    static const PropertyId _ScrollSpeed;
    static const PropertyId _FogMultiplier;
    static const PropertyId _RimPower;
    static const PropertyId _RimAmount;
    static const PropertyId _LightDirect;
    static const PropertyId _LightAmbient;
    static const PropertyId _LightDirection;
    static const PropertyId _SunColor;
    static const PropertyId _GradientA;
    static const PropertyId _GradientB;
    static const PropertyId _TextScale;
    static const PropertyId _TopColor;
    static const PropertyId _BottomColor;
    static const PropertyId _Multiplier;
    static const PropertyId _Power;
    static const PropertyId _TextureScrollSpeed;
    static const PropertyId _DisplaceScrollSpeed;
    static const PropertyId _DisplaceStrength;
    static const PropertyId _ReflectionDistortion;
    static const PropertyId _MainColor;
    static const PropertyId _FoamColor;
    static const PropertyId _AlphaKillValue;
    static const PropertyId _BendX;
    static const PropertyId _BendY;
    static const PropertyId _BendStart;
    static const PropertyId _MaskProgress;
    static const PropertyId _IconMap;
    static const PropertyId _SrcMode;
    static const PropertyId _DstMode;
    static const PropertyId _CullMode;
    static const PropertyId _ZWrite;
    static const PropertyId _ZTest;
    // Unlike their neighbours, these three are written without the leading underscore, though the
    // properties they stand for have it.
    static const PropertyId PlayerPos;
    static const PropertyId MeshSize;
    static const PropertyId ColorSize;
    // Stands for the property _AlternateColorValue; go by the definition's string when matching it
    // to a shader.
    static const PropertyId _AlternateColorRatio;
    static const PropertyId _AlternateRefColor;
    static const PropertyId _IndentTex;
    static const PropertyId _FrameTime;
    static const PropertyId _SecondsPerFrame;
    static const PropertyId _OutlineWidth;
    static const PropertyId _OutlineColor;
};

} // namespace VORN::Tarnox
