// Sparks and flashes: adds to what is behind it.
#include "particle_alpha"
#pragma blend add
