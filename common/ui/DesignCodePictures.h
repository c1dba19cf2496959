#pragma once
// The pictures of the design codes on the control-values pages: the flag of
// the code's country or of Europe, the national annexes with their
// country's colours in a band below the European flag.
#include "win/CButton.h"

// Bitmap resource ids of the pictures.
enum DesignCodeBitmap {
    kDesignCodeBmpSia = 543,   // SIA 262
    kDesignCodeBmpDin = 544,   // DIN 1045-1
    kDesignCodeBmpNaDe = 545,  // EC2 with the German annex
    kDesignCodeBmpNaF = 546,   // EC2 with the French annex
    kDesignCodeBmpEc2 = 547,   // EC2
};

// The picture of the bitmap id, 60 x 40 pixels; an id not in the list gives
// the German annex's.
win::BitmapResource DesignCodePicture(int bitmapId);
// Registers the five pictures with the current resources.
void RegisterDesignCodePictures();
