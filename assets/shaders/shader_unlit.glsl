// Lamps, signs and backdrops: vertex colour * texture as painted, bent and fogged.
#include "surface"

#ifdef VERTEX
void main() {
    Surface(ModelPoint(aPosition), aColor.rgb * _Color.rgb, vec3(0.0));
}
#endif
