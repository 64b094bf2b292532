// Letters, outlines and shadows from a distance field. aParams holds the field's value at the edge, the pixels that
// the field's range spans on screen, and the blur as a share of that range.
#pragma queue 3000
#pragma blend alpha
#pragma unbent
#pragma property _ZWrite 0
#pragma property _ZTest 0
#pragma property _CullMode 0
#include "common"

flat varying vec2 vRamp;
varying vec4 vTint;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = Project(ModelPoint(aPosition));
    float slope = 1.0 / (1.0 / max(aParams.y, 2.0) + aParams.z);
    vRamp = vec2(slope, 0.5 - aParams.x * slope);
    vTint = aColor;
    vUv = aUv;
}
#else
void main() {
    float coverage = clamp(texture(_MainTex, vUv).r * vRamp.x + vRamp.y, 0.0, 1.0);
    fragColor = vec4(vTint.rgb, vTint.a * coverage);
}
#endif
