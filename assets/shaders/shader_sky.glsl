// A gradient from _BottomColor at the horizon to _TopColor overhead, with a haze of _SunColor round the light.
// It serves as RenderSettings' sky box, or on a dome mesh, whose vertex colours then tint it.
#pragma queue 2500
#pragma property _ZWrite 0
#pragma property _CullMode 0
#pragma property _TopColor 0.25 0.6 0.95
#pragma property _BottomColor 1 0.91 0.78
#pragma property _Power 5
#pragma unbent
#include "common"

varying vec3 vColor;

#ifdef VERTEX
uniform vec3 _TopColor;
uniform vec3 _BottomColor;
uniform float _Power; // how soon the top colour takes over

void main() {
    vec3 direction = normalize(ModelPoint(aPosition));
    gl_Position = Project(ModelPoint(aPosition)).xyww;
    // The bend sinks the far end of the world, so the gradient starts a little below level.
    float height = clamp((direction.y + 0.1) * 1.25, 0.0, 0.999);
    float sun = max(dot(direction, normalize(_LightDirection)), 0.0);
    // Blue arrives first and green lingers: an even blend from a warm horizon would pass through grey.
    vec3 low = pow(vec3(1.0 - height), _Power * vec3(1.0, 0.62, 2.0));
    vColor = mix(_TopColor, _BottomColor, low) + _SunColor * (0.2 * sun * sun * sun);
    vColor *= aColor.rgb * _Color.rgb;
}
#else
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif
