// Glows on a canvas.
#include "ui"
#pragma blend add
