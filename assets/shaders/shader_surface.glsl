// The fragment stage of the opaque shaders: texture * vTint + vGlow. Light and fog are folded into those two.
#include "common"

varying vec3 vTint;
varying vec3 vGlow;
#ifdef TEXTURE_ENABLED
varying vec2 vUv;
#endif

#ifdef VERTEX
void Surface(vec3 p, vec3 tint, vec3 glow) {
    float fog = FogAmount(p);
    gl_Position = Project(Bend(p));
    vGlow = mix(glow, _FogColor, fog);
#ifdef TEXTURE_ENABLED
    vTint = tint * (1.0 - fog);
    vUv = MainUv();
#else
    vGlow += tint * (1.0 - fog);
#endif
}
#else
void main() {
#ifdef TEXTURE_ENABLED
    fragColor = vec4(texture(_MainTex, vUv).rgb * vTint + vGlow, 1.0);
#else
    fragColor = vec4(vGlow, 1.0);
#endif
}
#endif
