// Images on a canvas: a tinted picture, or plain colour.
#pragma queue 3000
#pragma blend alpha
#pragma unbent
#pragma property _ZWrite 0
#pragma property _ZTest 0
#pragma property _CullMode 0
#include "common"

varying vec4 vTint;
#ifdef TEXTURE_ENABLED
varying vec2 vUv;
#endif

#ifdef VERTEX
void main() {
    gl_Position = Project(ModelPoint(aPosition));
    vTint = aColor * _Color;
#ifdef PREMULTIPLIED
    vTint.rgb *= vTint.a;
#endif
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
