// An image over which a slanted band of light passes as _MaskProgress goes from 0 to 1.
#pragma queue 3000
#pragma blend alpha
#pragma unbent
#pragma property _ZWrite 0
#pragma property _ZTest 0
#pragma property _CullMode 0
#pragma property _MaskProgress 0
#include "common"

varying vec4 vTint;
varying vec3 vUvAndBand;

#ifdef VERTEX
uniform float _MaskProgress;

void main() {
    gl_Position = Project(ModelPoint(aPosition));
    vTint = aColor * _Color;
    vUvAndBand = vec3(aUv, (aUv.x * 0.7 - aUv.y * 0.3 - mix(-0.45, 0.85, _MaskProgress)) / 0.15);
}
#else
void main() {
    fragColor = texture(_MainTex, vUvAndBand.xy) * vTint;
    fragColor.rgb += 0.5 * max(1.0 - abs(vUvAndBand.z), 0.0);
}
#endif
