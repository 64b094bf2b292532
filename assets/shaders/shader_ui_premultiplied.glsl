// A render texture on a canvas: its colours are already multiplied by alpha.
#include "ui"
#pragma blend premultiplied
#pragma property _Premultiplied 1
