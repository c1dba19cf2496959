#pragma once
// A device context as MFC's CDC: selected pen, brush, font and bitmap, text
// colour, alignment and background, mapping mode with window and viewport,
// clipping, and the drawing calls the system makes. What it draws is kept, in
// device units, in its recording (the test side reads it back; the metafile
// context writes it to a file).
#include <optional>
#include <string_view>
#include <vector>

#include "draw/CGdiObject.h"
#include "draw/Recording.h"
#include "win/CWnd.h"

constexpr int ERROR_REGION = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

class DRAW_API CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC);

    // A context of its own: drawing lands in the recording, and, once a bitmap
    // is selected, in the bitmap.
    BOOL CreateCompatibleDC(CDC* dc);
    virtual BOOL DeleteDC();

    // Selection; each returns the object selected before (a stock object when
    // nothing was selected).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_state.textColour; }
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_state.bkColour; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const { return m_state.align; }

    int SetMapMode(int mode);
    int GetMapMode() const { return m_state.mapMode; }
    CPoint SetWindowOrg(int x, int y);
    CPoint GetWindowOrg() const;
    CSize SetWindowExt(int cx, int cy);
    CSize GetWindowExt() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const;
    CSize SetViewportExt(int cx, int cy);
    CSize GetViewportExt() const;
    void LPtoDP(POINT* points, int count = 1) const;
    void DPtoLP(POINT* points, int count = 1) const;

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

    BOOL TextOut(int x, int y, std::string_view text);
    CSize GetTextExtent(std::string_view text) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* rect) {
        return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
    }
    // Only the null region: lifts the clip.
    int SelectClipRgn(CRgn* region);

    int SaveDC();
    BOOL RestoreDC(int savedDC);

    // Copies from a memory context's bitmap (the raster operation is a copy).
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, int widthSource,
                    int heightSource, DWORD rop);

    // Test side and picture writers: what was drawn, in device units.
    const draw::Recording& GetRecording() const { return m_recording; }
    draw::Recording& GetRecording() { return m_recording; }

protected:
    void Attach();  // gives the context its handle
    void Detach();

private:
    struct State {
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
        std::optional<draw::Box> clip;
    };

    draw::Point ToDevice(double x, double y) const;
    draw::Pen DevicePen() const;
    draw::Brush DeviceBrush() const;
    draw::Font DeviceFont() const;
    double ScaleX() const;
    double ScaleY() const;
    void AdjustIsotropic();
    void SetClip(std::optional<draw::Box> clip);
    draw::Box DeviceBox(int left, int top, int right, int bottom) const;
    BOOL ArcLike(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, bool pie);
    // A memory context's drawing, painted onto its bitmap.
    void FlushToBitmap();

    State m_state;
    std::vector<State> m_saved;
    draw::Recording m_recording;
    CBitmap* m_bitmap = nullptr;
    bool m_memory = false;
    bool m_lineOpen = false;  // the last primitive is a polyline that LineTo may extend
};
