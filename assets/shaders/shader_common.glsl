// What every shader shares. The engine compiles each file twice, with VERTEX or FRAGMENT defined, and defines the
// material's keywords, plus TEXTURE_ENABLED when it has a main texture.
// Drawn in software, a fragment costs far more than a vertex: do all that can be done in the vertex stage.

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal; // meshes only
layout(location = 4) in vec4 aParams; // batches only
layout(location = 5) in vec4 aColor2; // batches only
// The rows of the model matrix. It leads to camera-relative space (world axes, the camera at the origin), which
// keeps floats precise however far the camera has travelled.
layout(location = 6) in vec4 aModelX;
layout(location = 7) in vec4 aModelY;
layout(location = 8) in vec4 aModelZ;

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec3 _BendAxis;  // the camera's level forward direction; zero for a camera that does not bend
uniform vec2 _FogRange;  // fog amount = distance * x + y
uniform vec3 _FogColor;
uniform float _Time;
uniform float _BendX;
uniform float _BendY;
uniform float _BendStart; // how far ahead of the camera the bend begins
uniform float _Displacement;
uniform float _FogMultiplier;
uniform vec4 _Color;
uniform vec4 _MainTex_ST; // scale, offset
uniform vec2 _ScrollSpeed;
uniform vec3 _LightDirection; // towards the light
uniform float _LightDirect;
uniform float _LightAmbient;
uniform vec3 _SunColor;

vec3 ModelPoint(vec3 point) {
    vec4 p = vec4(point, 1.0);
    return vec3(dot(aModelX, p), dot(aModelY, p), dot(aModelZ, p) + _Displacement);
}

vec3 ModelNormal() {
    return normalize(vec3(dot(aModelX.xyz, aNormal), dot(aModelY.xyz, aNormal), dot(aModelZ.xyz, aNormal)));
}

// ViewVolume::Sees mirrors this; change both together.
vec3 Bend(vec3 p) {
    float ahead = max(dot(p, _BendAxis) - _BendStart, 0.0);
    return p + vec3(_BendAxis.z * _BendX, _BendY, -_BendAxis.x * _BendX) * (ahead * ahead);
}

vec4 Project(vec3 p) {
    return _ViewProjection * vec4(p, 1.0);
}

float FogAmount(vec3 p) {
    return clamp((length(p) * _FogRange.x + _FogRange.y) * _FogMultiplier, 0.0, 1.0);
}

vec2 MainUv() {
    return aUv * _MainTex_ST.xy + _MainTex_ST.zw + fract(_ScrollSpeed * _Time);
}

// A warm key light that wraps a little round the form, over a cool ambient that is brighter from above.
vec3 Light(vec3 normal) {
    const vec3 Cool = vec3(0.86, 0.91, 1.05);
    const vec3 Warm = vec3(1.5, 1.28, 0.66);
    float key = clamp(dot(normal, normalize(_LightDirection)) * 0.85 + 0.2, 0.0, 1.0);
    return Cool * _LightAmbient * (0.95 + 0.08 * normal.y) + Warm * _SunColor * _LightDirect * key;
}

#else
#define varying in

uniform sampler2D _MainTex;
out vec4 fragColor;

#endif
