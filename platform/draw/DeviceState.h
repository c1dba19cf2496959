#pragma once
// What a device context holds behind its handle: the device, the attributes
// SaveDC keeps, the recording and the print job. Shared by the objects that
// work on one handle (MFC's Attach). Used inside the drawing library only.
#include <optional>
#include <vector>

#include "draw/CDC.h"

struct CDC::State {
    LOGPEN pen;
    LOGBRUSH brush;
    LOGFONT font;
    CPen* penObject = nullptr;
    CBrush* brushObject = nullptr;
    CFont* fontObject = nullptr;
    COLORREF textColour = 0;
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT align = TA_LEFT | TA_TOP;
    int mapMode = MM_TEXT;
    POINT windowOrg, viewportOrg;
    SIZE windowExt{1, 1}, viewportExt{1, 1};
    POINT position;
    std::optional<draw::Region> userClip;  // device pixels
};

struct CDC::Device {
    HDC handle = nullptr;
    CDC* owner = nullptr;
    bool systemOwned = false;  // made by CreateDC: DeleteDC(HDC) deletes the object
    draw::DeviceKind kind = draw::DeviceKind::Memory;
    draw::DeviceCaps caps;
    draw::Box extent{-1.0e6, -1.0e6, 1.0e6, 1.0e6};  // device pixels
    std::optional<draw::Region> systemClip;
    State state;
    std::vector<State> saved;
    draw::Recording recording;
    CBitmap* bitmap = nullptr;
    bool lineOpen = false;  // the last primitive is a polyline that LineTo may extend
    bool docOpen = false;
    bool pageOpen = false;
    draw::PrintJob job;
};

namespace draw {
// Whether a print call of that name was set to fail, consuming the setting.
bool PrintCallFails(const char* call);
void LogPrintJob(PrintJob job);
}  // namespace draw
