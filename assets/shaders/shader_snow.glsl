// Snow lying on the ballast between the sleepers, low enough that the rails stand clear of it. The sleepers are drawn
// on the snow in the track's own spacing, so that the lanes read as track under it; where the runner has ploughed
// through (_IndentTex), it sinks by _IndentDepth and darkens, down to the track below.
//   _SleeperColor             the sleepers' tone; alpha 0 draws none
//   _SleeperPitch             distance between sleepers along the track, in world units
//   _SleeperSize              (length across the lane, depth along it), in world units
//   _LaneWidth                distance between lane centres, in world units; the model's origin is a lane's centre
#pragma property _IndentDepth 1.5
#pragma property _SleeperColor 0.95 0.89 0.8 1
#pragma property _SleeperPitch 5.625
#pragma property _SleeperSize 14.2 2.9
#pragma property _LaneWidth 20
#include "common"

varying vec3 vSnow;  // lit and fogged, as is the next
varying vec3 vSleeper;
varying vec2 vTrack; // x: across from a lane's centre; y: along, in sleepers

uniform vec2 _SleeperSize;
uniform float _SleeperPitch;
uniform float _LaneWidth;

#ifdef VERTEX
uniform float _IndentDepth;
uniform vec4 _SleeperColor;
uniform sampler2D _IndentTex;

void main() {
    vec3 p = ModelPoint(aPosition);
    // The model's own axes, scaled as it is placed but not moved, so that every copy of the sheet that lies a whole
    // number of sleepers from another carries on its sleepers without a seam.
    vTrack = vec2(dot(aModelX.xyz, aPosition), dot(aModelZ.xyz, aPosition) / _SleeperPitch);
    float indent = textureLod(_IndentTex, aUv, 0.0).r;
    p.y -= indent * _IndentDepth;
    float fog = FogAmount(p);
    vec3 light = Light(ModelNormal()) * (1.0 - fog);
    vec3 fogColor = _FogColor * fog;
    vSnow = aColor.rgb * _Color.rgb * mix(vec3(1.0), vec3(0.72, 0.78, 0.9), indent) * light + fogColor;
    // Without sleepers, both tones are the snow's.
    vSleeper = mix(vSnow, _SleeperColor.rgb * light + fogColor, _SleeperColor.a);
    gl_Position = Project(Bend(p));
}
#else
void main() {
    // Drawn in software, every fragment counts: no branches, and all that can be is done per vertex.
    float across = abs(vTrack.x - _LaneWidth * floor(vTrack.x / _LaneWidth + 0.5));
    float along = fract(vTrack.y) * _SleeperPitch;
    float sleeper = step(across, _SleeperSize.x * 0.5) * step(along, _SleeperSize.y);
    vec3 wood = vSleeper * (1.0 - 0.38 * step(_SleeperSize.y - 0.6, along)); // with a darker far edge
    fragColor = vec4(mix(vSnow, wood, sleeper), 1.0);
}
#endif
