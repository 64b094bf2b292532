// Lamps, signs and backdrops: vertex colour * texture as painted, bent and fogged. Its code is the character's, whose
// program it shares.
#include "character"
#pragma property _Unlit 1
