// Coins and power-ups: never in shade, with a glint as they turn, and seen further through the fog than scenery.
#pragma textured
#pragma property _FogMultiplier 0.8
#pragma animated
#include "surface"

#ifdef VERTEX
void main() {
    vec3 p = ModelPoint(aPosition);
    vec3 normal = ModelNormal();
    float shine = max(dot(normal, normalize(normalize(_LightDirection) * 0.5 - normalize(p))), 0.0);
    float glint = pow(shine, 14.0) * 0.3 + 0.04 + 0.03 * sin(_Time * 5.0);
    vec3 light = mix(vec3(0.92, 0.8, 0.74), vec3(1.08), shine);
    Surface(p, aColor.rgb * _Color.rgb * light, vec3(1.0, 0.93, 0.7) * glint);
}
#endif
