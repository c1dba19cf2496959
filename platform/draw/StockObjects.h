#pragma once
// The stock pens, brushes and fonts every context starts with and
// GetStockObject hands out. Used inside the drawing library only.
#include "draw/CGdiObject.h"

namespace draw {

struct StockObjects {
    CPen whitePen{PS_SOLID, 0, RGB(255, 255, 255)};
    CPen blackPen{PS_SOLID, 0, RGB(0, 0, 0)};
    CPen nullPen{PS_NULL, 0, 0};
    CBrush whiteBrush{RGB(255, 255, 255)};
    CBrush ltGrayBrush{RGB(192, 192, 192)};
    CBrush grayBrush{RGB(128, 128, 128)};
    CBrush dkGrayBrush{RGB(64, 64, 64)};
    CBrush blackBrush{RGB(0, 0, 0)};
    CBrush nullBrush;
    CFont guiFont;
    StockObjects();
    CGdiObject* Find(int index);
    bool Holds(const CGdiObject* o) const;
};

StockObjects& Stock();

}  // namespace draw
