// Scenery, trains and obstacles: vertex colour * texture, lit, bent and fogged.
//   ALTERNATE_COLORS_ENABLED  grey until the global _AlternateColorValue rises to 1, or the runner comes near
//   GROW_ENABLED              shrinks to its own floor outside _MeshSize (inner, outer radius) of the runner
//   INDENT_ENABLED            sinks by _IndentDepth and darkens where _IndentTex is painted
#pragma property _IndentDepth 1.5
#include "surface"

#ifdef VERTEX
uniform vec3 _PlayerPos;
uniform vec2 _MeshSize;
uniform vec2 _ColorSize;
uniform float _AlternateColorValue;
uniform float _IndentDepth;
uniform sampler2D _IndentTex;

float NearRunner(vec3 p, vec2 radii) {
    return 1.0 - smoothstep(radii.x, radii.y + 0.001, distance(p.xz, _PlayerPos.xz - _CameraPosition.xz));
}

void main() {
    vec3 p = ModelPoint(aPosition);
    vec3 color = aColor.rgb * _Color.rgb;
#ifdef GROW_ENABLED
    p.y = mix(aModelY.w - 0.5, p.y, NearRunner(p, _MeshSize));
#endif
#ifdef ALTERNATE_COLORS_ENABLED
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, max(_AlternateColorValue, NearRunner(p, _ColorSize)));
#endif
#ifdef INDENT_ENABLED
    float indent = textureLod(_IndentTex, aUv, 0.0).r;
    p.y -= indent * _IndentDepth;
    color *= mix(vec3(1.0), vec3(0.72, 0.78, 0.9), indent);
#endif
    Surface(p, color * Light(ModelNormal()), vec3(0.0));
}
#endif
