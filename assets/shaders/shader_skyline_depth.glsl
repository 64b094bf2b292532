// Marks where a backdrop that wrote no depth stands, just short of the far plane, so that the sky leaves it alone
// and everything else still covers it.
#pragma queue 2400
#pragma blend keep
#pragma property _CullMode 0
#pragma unbent
#include "common"

#ifdef VERTEX
void main() {
    gl_Position = Project(ModelPoint(aPosition));
    gl_Position.z = gl_Position.w * 0.999998;
}
#else
void main() {
    fragColor = vec4(0.0);
}
#endif
