// Blob shadows, decals and clouds: unlit and blended. Fog fades it away, which suits any colour behind it.
#pragma textured
#pragma queue 3000
#pragma blend alpha
#pragma property _ZWrite 0
#pragma property _CullMode 0
#include "common"

varying vec4 vTint;
#ifdef TEXTURE_ENABLED
varying vec2 vUv;
#endif

#ifdef VERTEX
void main() {
    vec3 p = ModelPoint(aPosition);
    gl_Position = Project(Bend(p));
    vTint = aColor * _Color;
    vTint.a *= 1.0 - FogAmount(p);
#ifdef TEXTURE_ENABLED
    vUv = MainUv();
#endif
}
#else
void main() {
#ifdef TEXTURE_ENABLED
    fragColor = texture(_MainTex, vUv) * vTint;
#else
    fragColor = vTint;
#endif
}
#endif
