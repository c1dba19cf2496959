#pragma once
// A device context as MFC's CDC: selected pen, brush, font and bitmap, text
// colour, alignment and background, mapping mode with window and viewport,
// clipping by regions, the drawing calls the system makes (lines, shapes,
// text, edges, frame controls, fills, block transfers) and printing. What it
// draws is kept, in device units, in its recording (the test side reads it
// back; the window layer shows it, the metafile context writes it to a file).
// A memory context draws on its selected bitmap, which keeps the drawing as
// primitives, so a double-buffered paint stays readable after the blit.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/CGdiObject.h"
#include "draw/Recording.h"
#include "draw/Region.h"

struct DOCINFO {
    int cbSize = sizeof(DOCINFO);
    const char* lpszDocName = nullptr;
    const char* lpszOutput = nullptr;
    const char* lpszDatatype = nullptr;
    DWORD fwType = 0;
};

namespace draw {

// What a context draws on; each has its own capabilities (GetDeviceCaps).
enum class DeviceKind { Display, Memory, Printer, Metafile };

struct DeviceCaps {
    int technology = DT_RASDISPLAY;
    int horzRes = 1280, vertRes = 1024;       // pixels
    int horzSize = 339, vertSize = 271;       // millimetres
    int bitsPixel = 32, planes = 1, numColours = -1;
    int logPixelsX = 96, logPixelsY = 96;
    int physicalWidth = 0, physicalHeight = 0;    // printers: the whole sheet, pixels
    int physicalOffsetX = 0, physicalOffsetY = 0;  // printers: the margin the device cannot print on
};

// The printers the system can print on: test printers, whose pages are kept.
struct Printer {
    std::string name;
    DeviceCaps caps;
};
DRAW_API const std::vector<Printer>& Printers();
DRAW_API const Printer* FindPrinter(std::string_view name);  // null for an unknown name
DRAW_API const Printer& DefaultPrinter();

struct PrintJob {
    std::string printer;
    std::string document;
    std::string output;  // the file a job prints to, when one was named
    std::vector<Recording> pages;
    bool ended = false;    // EndDoc
    bool aborted = false;  // AbortDoc, or the context went before EndDoc
    DeviceCaps caps;       // of the printer it went to
};

// A job as files: for a path ending in ".pdf" one PDF of every page; for any
// other path "<path without .png>-<page>.png" per page (pages from 1). False
// when a file cannot be written or the job has no page. A job whose document
// information names such an output file is written there when it ends.
DRAW_API bool WritePrintJob(const PrintJob& job, const std::string& path);

namespace test {
// Every print job since the last reset, finished or aborted.
DRAW_API const std::vector<PrintJob>& PrintJobs();
DRAW_API void ResetPrintJobs();
// The next call of that name ("StartDoc", "StartPage", "EndPage") fails as a
// spooler that refuses would.
DRAW_API void FailNextPrintCall(std::string call);
// A printer beyond the two test printers, until ResetPrinters: paper size in
// pixels (HORZRES, VERTRES, all printable), dots per inch, colour count
// (NUMCOLORS; -1 for true colour).
DRAW_API void AddPrinter(const std::string& name, int widthPx, int heightPx, int dotsPerInch, int colours);
DRAW_API void ResetPrinters();
}  // namespace test

}  // namespace draw

class DRAW_API CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    BOOL m_bPrinting = FALSE;  // set while a print job runs on the context
    HDC GetSafeHdc() const { return m_hDC; }
    // The object behind a handle: the context that made it; null for none.
    static CDC* FromHandle(HDC hDC);
    // Works on another context's handle (both then draw alike); FALSE when
    // this object already has one or the handle is unknown.
    BOOL Attach(HDC hDC);
    // Lets go of an attached handle; its owner keeps it. Returns it.
    HDC Detach();

    // A context of its own: drawing lands in the recording, and, once a bitmap
    // is selected, on the bitmap.
    BOOL CreateCompatibleDC(CDC* dc);
    // A printer context for one of the printers (Printers()); the driver and
    // the output are ignored. FALSE for an unknown printer.
    BOOL CreateDC(const char* driver, const char* device, const char* output, const void* initData);
    virtual BOOL DeleteDC();

    // Selection; each returns the object selected before (a stock object when
    // nothing was selected).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;

    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
    CPoint GetWindowOrg() const;
    CPoint OffsetWindowOrg(int dx, int dy);
    CSize SetWindowExt(int cx, int cy);
    CSize GetWindowExt() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint GetViewportOrg() const;
    CPoint OffsetViewportOrg(int dx, int dy);
    CSize SetViewportExt(int cx, int cy);
    CSize GetViewportExt() const;
    void LPtoDP(POINT* points, int count = 1) const;
    void LPtoDP(RECT* rect) const { LPtoDP(reinterpret_cast<POINT*>(rect), 2); }
    void DPtoLP(POINT* points, int count = 1) const;
    void DPtoLP(RECT* rect) const { DPtoLP(reinterpret_cast<POINT*>(rect), 2); }

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(const RECT* rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    // Counter-clockwise from the radial through (x3, y3) to the one through (x4, y4).
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // Fills with a colour, which also becomes the background colour (as MFC does).
    void FillSolidRect(const RECT* rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    void FillRect(const RECT* rect, CBrush* brush);
    // A one-pixel frame inside the rectangle in the brush's colour.
    void FrameRect(const RECT* rect, CBrush* brush);
    void InvertRect(const RECT* rect);
    // PATCOPY fills with the selected brush, DSTINVERT inverts, BLACKNESS and
    // WHITENESS fill black and white; other operations copy the brush too.
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    // Top and left lines in one colour, bottom and right in the other, one pixel each.
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    // Raised, sunken, etched or bumped borders (EDGE_, BDR_) on the sides
    // named (BF_); BF_ADJUST leaves the rectangle at the inside.
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
    // Push buttons, check boxes, radio buttons, scroll arrows and the caption
    // close button (DFC_, DFCS_) in the rectangle.
    BOOL DrawFrameControl(RECT* rect, UINT type, UINT state);
    // The dotted frame that marks the control with the focus (inverted).
    void DrawFocusRect(const RECT* rect);

    BOOL TextOut(int x, int y, std::string_view text);
    // ETO_OPAQUE fills the rectangle with the background colour first,
    // ETO_CLIPPED keeps the text inside it. The advances are the font's own.
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, std::string_view text, const int* dx = nullptr);
    // Text in a rectangle by the DT_ format: alignment, single line or lines
    // (broken at line feeds and, with DT_WORDBREAK, between words), tabs,
    // "&" prefixes, the end ellipsis, DT_CALCRECT (measures, draws nothing).
    // Returns the text's height in logical units (from the top to the bottom
    // of the text for DT_VCENTER and DT_BOTTOM); 0 on failure.
    int DrawText(std::string_view text, RECT* rect, UINT format);
    CSize GetTextExtent(std::string_view text) const;
    CSize GetOutputTextExtent(std::string_view text) const { return GetTextExtent(text); }
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // Clipping. Each returns the kind of the clip region after the change.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* rect) {
        return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
    }
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(const RECT* rect) { return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom); }
    // A copy of the region (device pixels) becomes the clip; null lifts it.
    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    // The smallest rectangle around what may be drawn, in logical units.
    int GetClipBox(RECT* rect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(const RECT* rect) const;

    int SaveDC();
    BOOL RestoreDC(int savedDC);

    int GetDeviceCaps(int index) const;
    // Set while a print job runs on the context (or the caller says so).
    BOOL IsPrinting() const { return m_bPrinting; }

    // Copies from a memory context's bitmap: its drawing lands here as drawing,
    // placed and cut to the target rectangle (every raster operation copies).
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, int widthSource,
                    int heightSource, DWORD rop);

    // Plays a picture into a rectangle (logical units), scaled from its own
    // size and cut to the rectangle, as a metafile is played.
    BOOL PlayPicture(const draw::Recording& picture, const RECT* rect);

    // Printing on a printer context: a job of pages. A positive job number or
    // page answer means success; 0 or less a failure.
    int StartDoc(const DOCINFO* info);
    int StartDoc(const char* documentName);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    // Test side and picture writers: what was drawn, in device units (on a
    // memory context with a bitmap, what was drawn on the bitmap).
    const draw::Recording& GetRecording() const;
    draw::Recording& GetRecording();
    draw::DeviceKind Kind() const;

    // What a context holds behind its handle; the drawing library's own.
    struct Device;
    struct State;

protected:
    // Gives the context a handle and a device of its own: its extent in
    // pixels and the area it may draw in (none: all of it).
    BOOL CreateOwnDC(draw::DeviceKind kind, const draw::Box& extent, std::optional<draw::Region> systemClip,
                     const draw::DeviceCaps& caps = draw::DeviceCaps{});
    // Drops the handle of a context of its own.
    void ReleaseOwnDC();

private:
    State& S();
    const State& S() const;
    draw::Point ToDevice(double x, double y) const;
    draw::Pen DevicePen() const;
    draw::Brush DeviceBrush() const;
    draw::Font DeviceFont() const;
    double ScaleX() const;
    double ScaleY() const;
    void AdjustIsotropic();
    draw::Box DeviceBox(int left, int top, int right, int bottom) const;
    draw::Box LogicalBox(const draw::Box& device) const;
    BOOL ArcLike(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, bool pie);
    void Emit(draw::Primitive primitive);
    // The area drawing may reach: the device's clip and the user's; none is everything.
    std::optional<draw::Region> EffectiveClip() const;
    void SetUserClip(std::optional<draw::Region> clip);
    void EmitClip(const std::optional<draw::Region>& clip);
    // Copies a picture in, placed and cut to a device area.
    void Place(const draw::Recording& picture, const draw::Placement& placement, const draw::Box& area);
    void FillDeviceBox(const draw::Box& box, COLORREF colour);
    void DrawTextLine(double x, double y, const std::string& text);
    void AttachNewHandle();

    std::shared_ptr<Device> m_device;
    bool m_owner = false;  // the handle is this object's own
};

// The system's side of contexts it hands out by handle (printers).
DRAW_API HDC CreateDC(const char* driver, const char* device, const char* output, const void* initData);
DRAW_API BOOL DeleteDC(HDC hDC);
DRAW_API int GetDeviceCaps(HDC hDC, int index);
