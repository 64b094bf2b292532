// A thin, even dusting of snow over the track, blended over it so that the sleepers and the grain of the ballast show
// through; the rails stand above it. Where the runner has ploughed through (_IndentTex), it thins, sinks by
// _IndentDepth and is gone, down to the bare track. The dusting is one value per vertex, with no pattern of its own
// that a fragment could alias.
//   _Cover                    how much of the track's own colour the snow hides, 0 to 1
#pragma queue 2600
#pragma blend alpha
#pragma property _IndentDepth 1.5
#pragma property _Cover 0.55
#include "common"

varying vec4 vSnow; // lit and fogged, with its cover as alpha

#ifdef VERTEX
uniform float _IndentDepth;
uniform float _Cover;
uniform sampler2D _IndentTex;

void main() {
    vec3 p = ModelPoint(aPosition);
    float indent = textureLod(_IndentTex, aUv, 0.0).r;
    p.y -= indent * _IndentDepth;
    float fog = FogAmount(p);
    vec3 light = Light(ModelNormal()) * (1.0 - fog);
    vec3 snow = aColor.rgb * _Color.rgb * mix(vec3(1.0), vec3(0.72, 0.78, 0.9), indent) * light + _FogColor * fog;
    vSnow = vec4(snow, _Cover * (1.0 - indent));
    gl_Position = Project(Bend(p));
}
#else
void main() {
    fragColor = vSnow;
}
#endif
