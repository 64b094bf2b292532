// Scenery, trains and obstacles: vertex colour * texture, lit, bent and fogged.
//   _Grow 1                   shrinks to its own floor outside _MeshSize (inner, outer radius) of the runner
//   _AlternateColors 1        grey until the global _AlternateColorValue rises to 1, or the runner comes near
// Both are uniforms rather than keywords, so that the growing plants draw with the scenery's own program:
// they change only the vertex stage, where the test costs next to nothing.
#pragma property _Grow 0
#pragma property _AlternateColors 0
#include "surface"

#ifdef VERTEX
uniform vec3 _PlayerPos;
uniform vec2 _MeshSize;
uniform vec2 _ColorSize;
uniform float _AlternateColorValue;
uniform float _Grow;
uniform float _AlternateColors;

float NearRunner(vec3 p, vec2 radii) {
    return 1.0 - smoothstep(radii.x, radii.y + 0.001, distance(p.xz, _PlayerPos.xz - _CameraPosition.xz));
}

void main() {
    vec3 p = ModelPoint(aPosition);
    vec3 color = aColor.rgb * _Color.rgb;
    if (_Grow > 0.5) {
        p.y = mix(aModelY.w - 0.5, p.y, NearRunner(p, _MeshSize));
    }
    if (_AlternateColors > 0.5) {
        color =
            mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, max(_AlternateColorValue, NearRunner(p, _ColorSize)));
    }
    Surface(p, color * Light(ModelNormal()), vec3(0.0));
}
#endif
