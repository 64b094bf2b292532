// Blob shadows, decals and clouds: unlit and blended. Fog fades it away, which suits any colour behind it. Always
// textured, it is drawn as a textured particle is, and with that particle's program.
#pragma textured
#include "particle_alpha"
