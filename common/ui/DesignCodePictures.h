#pragma once
// The pictures of the design codes on the control-values pages: the flag of
// the code's country or of Europe, the national annexes with their
// country's colours in a band below the European flag. They are bitmap
// resources of the dialog layer, drawn here.
#include "win/CButton.h"

// Bitmap resource ids of the pictures, as the dialog templates name them.
enum DesignCodeBitmap {
    kDesignCodeBmpSia = 543,   // SIA 262: the Swiss flag
    kDesignCodeBmpDin = 544,   // DIN 1045-1: the German flag
    kDesignCodeBmpNaDe = 545,  // EC2 with the German annex
    kDesignCodeBmpNaF = 546,   // EC2 with the French annex (or another annex: the French colours)
    kDesignCodeBmpEc2 = 547,   // EC2: the European flag
};

// The picture of the bitmap id, 60 x 40 pixels; an id not in the list gives
// the German annex's.
win::BitmapResource DesignCodePicture(int bitmapId);
// The same, but an id not in the list gives the picture of `unknownAs`.
win::BitmapResource DesignCodePicture(int bitmapId, DesignCodeBitmap unknownAs);
// Registers the five pictures with the current resources.
void RegisterDesignCodePictures();
