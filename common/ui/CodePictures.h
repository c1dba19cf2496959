#pragma once
// The pictures of the design codes that the control-values pages show beside
// the code choice: the flag of the code's country or of Europe, the national
// annexes with their country's colours in a band below the European flag.
// They are bitmap resources of the dialog layer, drawn here.
#include "win/CButton.h"

namespace codepictures {

// The bitmap resource ids, as the dialog templates name them.
enum : int {
    kSia262 = 543,       // SIA 262: the Swiss flag
    kDin1045_1 = 544,    // DIN 1045-1: the German flag
    kNaDeutschland = 545,  // EC2 with the German annex
    kNaAndere = 546,     // EC2 with another annex (the French colours)
    kEc2 = 547,          // EC2: the European flag
};
constexpr int kWidth = 60, kHeight = 40;  // pixels

// The picture of one id (60 x 40 pixels); the European flag for an id not listed.
win::BitmapResource Picture(int id);
// Registers the five pictures under the resource handle; once is enough.
void Register();

}  // namespace codepictures
