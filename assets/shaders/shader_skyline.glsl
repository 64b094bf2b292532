// Far backdrops, neither bent nor fogged. They take their vertex colours, unless a keyword says otherwise:
//   COLOR_MODE_FULL      one flat _Color
//   COLOR_MODE_GRADIENT  _GradientA at the foot (texture v = 0) to _GradientB at the top
// With _Sky 1 it is the sky instead (see shader_sky). Both work out their colour per vertex alone, so the one program
// serves both at no cost to a pixel.
#pragma property _CullMode 0
#pragma property _Sky 0
#pragma unbent
#include "common"

varying vec3 vColor;

#ifdef VERTEX
uniform float _Sky;
uniform vec3 _GradientA;
uniform vec3 _GradientB;
uniform vec3 _TopColor;
uniform vec3 _BottomColor;
uniform float _Power; // how soon the sky's top colour takes over

void main() {
    if (_Sky > 0.5) {
        vec3 direction = normalize(ModelPoint(aPosition));
        gl_Position = Project(ModelPoint(aPosition)).xyww;
        // The bend sinks the far end of the world, so the gradient starts a little below level.
        float height = clamp((direction.y + 0.1) * 1.25, 0.0, 0.999);
        float sun = max(dot(direction, normalize(_LightDirection)), 0.0);
        // Blue arrives first and green lingers: an even blend from a warm horizon would pass through grey.
        vec3 low = pow(vec3(1.0 - height), _Power * vec3(1.0, 0.62, 2.0));
        vColor = mix(_TopColor, _BottomColor, low) + _SunColor * (0.2 * sun * sun * sun);
        vColor *= aColor.rgb * _Color.rgb;
    } else {
        gl_Position = Project(ModelPoint(aPosition));
#if defined(COLOR_MODE_FULL)
        vColor = _Color.rgb;
#elif defined(COLOR_MODE_GRADIENT)
        vColor = mix(_GradientA, _GradientB, aUv.y);
#else
        vColor = aColor.rgb;
#endif
    }
}
#else
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif
