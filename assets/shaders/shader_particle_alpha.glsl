// Smoke, dust and confetti. Without a texture a particle is a soft dot, and a trail a ribbon with soft edges.
#pragma queue 3000
#pragma blend alpha
#pragma property _ZWrite 0
#pragma property _CullMode 0
#include "common"

varying vec4 vTint;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 p = ModelPoint(aPosition);
    gl_Position = Project(Bend(p));
    vTint = aColor * _Color;
    vTint.a *= 1.0 - FogAmount(p);
#ifdef TEXTURE_ENABLED
    vUv = MainUv();
#else
    vUv = aParams.xy;
#endif
}
#else
void main() {
#ifdef TEXTURE_ENABLED
    fragColor = texture(_MainTex, vUv) * vTint;
#else
    fragColor = vec4(vTint.rgb, vTint.a * clamp(1.6 - 1.6 * dot(vUv, vUv), 0.0, 1.0));
#endif
}
#endif
