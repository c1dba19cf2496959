#pragma once
// Bitmap resources loaded as LoadImage loads them, with its load flags: with
// LR_LOADTRANSPARENT every pixel of the colour of the top-left pixel takes the
// window colour (COLOR_WINDOW), with LR_LOADMAP3DCOLORS as well the face
// colour of buttons (COLOR_3DFACE), so a pictogram drawn on a background of
// its own stands on the control's background.
#include "win/CButton.h"

constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_LOADTRANSPARENT = 0x0020;
constexpr UINT LR_LOADMAP3DCOLORS = 0x1000;

// LoadBitmapResource with the flags; FALSE as there.
WIN_API BOOL LoadBitmapResource(CBitmap* bitmap, UINT id, UINT loadFlags);
