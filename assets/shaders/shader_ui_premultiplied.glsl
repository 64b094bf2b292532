// A render texture on a canvas: its colours are already multiplied by alpha.
#define PREMULTIPLIED
#include "ui"
#pragma blend premultiplied
