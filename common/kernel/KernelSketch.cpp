/*
 * Defines the zero-initialised scale and point buffers shared by sketch drawing.
 */
#include "kernel/KernelSketch.h"

float DrawScale = 0.0f;
POINT DrawPointBuffer[kDrawPointCount] = {};
int DrawPointFlags[kDrawPointCount] = {};
