// Glows and light beams: adds to what is behind it.
#include "unlit_alpha"
#pragma blend add
