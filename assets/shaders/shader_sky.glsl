// A gradient from _BottomColor at the horizon to _TopColor overhead, with a haze of _SunColor round the light.
// It serves as RenderSettings' sky box, or on a dome mesh, whose vertex colours then tint it. Its code is the
// skyline's, whose program it shares.
#include "skyline"
#pragma queue 2500
#pragma property _ZWrite 0
#pragma property _TopColor 0.25 0.6 0.95
#pragma property _BottomColor 1 0.91 0.78
#pragma property _Power 5
#pragma property _Sky 1
