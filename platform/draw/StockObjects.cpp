/*
 * Holds the process-wide drawing defaults: one set of stock objects and one changeable table of
 * system colours. Stock hands out the single set, in which Find looks up an object by its
 * GetStockObject index and Holds recognises one by address. The colour functions share the table
 * behind Colours, which starts as a copy of the constant defaults and can be put back to them.
 */
#include "draw/StockObjects.h"

#include <array>

namespace draw {

// Finishes the two members that have no initialiser in the struct; the other pens and brushes are
// complete before this body runs.
StockObjects::StockObjects() {
    LOGBRUSH b;
    b.lbStyle = BS_NULL;
    nullBrush.CreateBrushIndirect(&b);
    // By GDI convention a negative height asks for the em height, here 13, and not the height of
    // the character cell.
    guiFont.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
}

// The pointer refers to a member, so the caller must not delete it. An index without a case gives
// nullptr.
CGdiObject* StockObjects::Find(int index) {
    switch (index) {
        case WHITE_PEN: return &whitePen;
        case BLACK_PEN: return &blackPen;
        case NULL_PEN: return &nullPen;
        case WHITE_BRUSH: return &whiteBrush;
        case LTGRAY_BRUSH: return &ltGrayBrush;
        case GRAY_BRUSH: return &grayBrush;
        case DKGRAY_BRUSH: return &dkGrayBrush;
        case BLACK_BRUSH: return &blackBrush;
        case NULL_BRUSH: return &nullBrush;
        case DEFAULT_GUI_FONT: return &guiFont;
        default: return nullptr;
    }
}

// Compares addresses, not contents: a separate black pen is not a stock object, and null gives
// false. A new stock member has to be added to this list as well as to Find.
bool StockObjects::Holds(const CGdiObject* o) const {
    const CGdiObject* all[] = {&whitePen,   &blackPen,  &nullPen,     &whiteBrush, &ltGrayBrush,
                               &grayBrush,  &dkGrayBrush, &blackBrush, &nullBrush,  &guiFont};
    for (const CGdiObject* s : all)
        if (s == o) return true;
    return false;
}

StockObjects& Stock() {
    // Built on the first call and the same object afterwards, so pointers from Find keep matching
    // in Holds.
    static StockObjects stock;
    return stock;
}

namespace {

// The classic desktop scheme.
constexpr std::array<COLORREF, kSystemColourCount> kDefaultColours = {
    RGB(212, 208, 200),  // COLOR_SCROLLBAR
    RGB(58, 110, 165),   // COLOR_BACKGROUND
    RGB(10, 36, 106),    // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(212, 208, 200),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(212, 208, 200),  // COLOR_ACTIVEBORDER
    RGB(212, 208, 200),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(10, 36, 106),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(212, 208, 200),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),     // COLOR_3DDKSHADOW
    RGB(212, 208, 200),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(181, 181, 181),  // 25, unused
    RGB(0, 0, 128),      // COLOR_HOTLIGHT
    RGB(166, 202, 240),  // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(49, 106, 197),   // COLOR_MENUHILIGHT
    RGB(236, 233, 216),  // COLOR_MENUBAR
};

std::array<COLORREF, kSystemColourCount>& Colours() {
    static std::array<COLORREF, kSystemColourCount> colours = kDefaultColours;
    return colours;
}

}  // namespace

// An index outside the table gives 0, which cannot be told apart from a black entry.
COLORREF SystemColour(int index) {
    return index >= 0 && index < kSystemColourCount ? Colours()[static_cast<std::size_t>(index)] : 0;
}

// The mask keeps the three colour bytes, so 0x02FF8000 is stored as 0x00FF8000. An index outside
// the table is ignored.
void SetSystemColour(int index, COLORREF colour) {
    if (index >= 0 && index < kSystemColourCount) Colours()[static_cast<std::size_t>(index)] = colour & 0xFFFFFF;
}

void ResetSystemColours() { Colours() = kDefaultColours; }

}  // namespace draw
