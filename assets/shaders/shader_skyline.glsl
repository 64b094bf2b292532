// Far backdrops, neither bent nor fogged. They take their vertex colours, unless a keyword says otherwise:
//   COLOR_MODE_FULL      one flat _Color
//   COLOR_MODE_GRADIENT  _GradientA at the foot (texture v = 0) to _GradientB at the top
#pragma property _CullMode 0
#pragma unbent
#include "common"

varying vec3 vColor;

#ifdef VERTEX
uniform vec3 _GradientA;
uniform vec3 _GradientB;

void main() {
    gl_Position = Project(ModelPoint(aPosition));
#if defined(COLOR_MODE_FULL)
    vColor = _Color.rgb;
#elif defined(COLOR_MODE_GRADIENT)
    vColor = mix(_GradientA, _GradientB, aUv.y);
#else
    vColor = aColor.rgb;
#endif
}
#else
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif
