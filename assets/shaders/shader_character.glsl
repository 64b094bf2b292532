// Characters and boards: lit like the world, with a fill from the camera so that faces never fall into shade, and a
// thin rim that lifts the figure off the track. With _Unlit 1 it is unlit instead (see shader_unlit): their colour is
// all worked out per vertex, so the one program serves both at no cost to a pixel.
#pragma property _Unlit 0
#pragma property _RimColor 1 0.93 0.78
#pragma property _RimAmount 0.38
#pragma property _RimPower 3.5
#include "surface"

#ifdef VERTEX
uniform vec3 _RimColor;
uniform float _RimAmount;
uniform float _RimPower;
uniform float _Unlit;

void main() {
    vec3 p = ModelPoint(aPosition);
    vec3 normal = ModelNormal();
    float facing = clamp(-dot(normal, normalize(p)), 0.0, 1.0);
    float rim = pow(1.0001 - facing, _RimPower) * _RimAmount * (0.65 + 0.35 * normal.y);
    vec3 light = Light(normal);
    light += max(vec3(1.06, 1.03, 0.98) - light, 0.0) * (0.55 * facing);
    vec3 tint = aColor.rgb * _Color.rgb * light;
    vec3 glow = _RimColor * rim;
    if (_Unlit > 0.5) {
        tint = aColor.rgb * _Color.rgb;
        glow = vec3(0.0);
    }
    Surface(p, tint, glow);
}
#endif
