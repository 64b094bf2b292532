// Images on a canvas: a tinted picture, or plain colour.
#pragma queue 3000
#pragma blend alpha
#pragma unbent
#pragma property _ZWrite 0
#pragma property _ZTest 0
#pragma property _CullMode 0
#pragma property _Premultiplied 0
#include "common"

varying vec4 vTint;
#ifdef TEXTURE_ENABLED
varying vec2 vUv;
#endif

#ifdef VERTEX
uniform float _Premultiplied; // 1 for a picture whose colours are already multiplied by alpha

void main() {
    gl_Position = Project(ModelPoint(aPosition));
    vTint = aColor * _Color;
    vTint.rgb *= _Premultiplied > 0.5 ? vTint.a : 1.0;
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
