#pragma once
// The window through which a dialog talks to the 2D graph control: one
// method per dispatch id of the control, each a single call passed on as it
// comes. It is the 2D canvas of the control it wraps, so a sketch drawn on a
// canvas draws on the screen through it. The control's drawing lives with the
// window in the graph-control layer; the hosting dialog receives the
// control's events through its event map.
#include <functional>
#include <string_view>

#include "graphscene/Canvas2D.h"
#include "win/CWnd.h"

namespace graph2d {
class Control;
}
struct CCreateContext;

class CQuorvis2D : public CWnd, public graph2d::Canvas {
    DECLARE_DYNAMIC(CQuorvis2D)
public:
    CQuorvis2D();
    ~CQuorvis2D() override;

    // Creates the control window in the parent; the class name is the control's own.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, CCreateContext* context = nullptr);

    // Methods of the control, by dispatch id.
    void AboutBox();                                                                            // -552
    void Clear() override;                                                                               // 1
    void SetViewFlag(BOOL flag) override;                                                                // 2
    void DrawLine(double x1, double y1, double x2, double y2) override;                                  // 3
    void Dispatch4(const VARIANT& a, const VARIANT& b);                                         // 4
    void DrawPolygon(LONG n, const double* x, const double* y) override;                                 // 5
    void DrawRectangle(double x1, double y1, double x2, double y2) override;                             // 6
    void DrawText(double x, double y, double angle, double height, std::string_view text) override;      // 7
    void DrawTextPt(double x, double y, double angle, short pointSize, std::string_view text) override;  // 8
    void DrawTextInRect(double x1, double y1, double x2, double y2, double angle, double height,
                        std::string_view text) override;                                                         // 9
    void Dispatch10(double a, double b, double c, double d, double e, short f, std::string_view text);  // 10
    void DrawDimension(double x1, double y1, double x2, double y2, double dx, double dy, double textHeight,
                       double arrowSize, std::string_view text, short kind, BOOL flag, short side) override;  // 11
    void DrawDimensionPt(double x1, double y1, double x2, double y2, double dx, double dy, short pointSize,
                         double arrowSize, std::string_view text, short kind, BOOL flag, short side) override;  // 12
    void Dispatch13(double a, double b, double c, double d, double e, double f, double g, double h,
                    std::string_view text, short i, short j);  // 13
    void Dispatch14(double a, double b, double c, double d, double e, double f, short g, double h,
                    std::string_view text, short i, short j);                                        // 14
    void Refresh() override;                                                                                  // 15
    void SetWindowRect(short x, short y, short width, short height) override;                                 // 16
    void SetMouseNavigation(BOOL on);                                                                // 17
    void Dispatch18(LONG a, double b, double c);                                                     // 18
    void Dispatch19(LONG a, LONG b, double c, double d, double e, double f);                         // 19
    void Dispatch20(LONG a, LONG b, double c, double d, short e, short f);                           // 20
    void SetTextBackground(LONG value, LONG mode) override;                                                   // 21
    void DrawArrow(float x, float y, float dx, float dy, float length, std::string_view text) override;  // 22
    void DrawDimensionTwoTexts(float x1, float y1, float x2, float y2, float dx, float dy, float size1, float size2,
                               std::string_view text1, std::string_view text2) override;                  // 23
    void DrawArc(double cx, double cy, double sx, double sy, double ex, double ey) override;              // 24
    void ResetPickPoint(double x, double y, short flag);                                         // 25
    void SetSelectionMode(BOOL on);                                                              // 26
    void Dispatch27(LONG a);                                                                     // 27
    void SetPickMode(LONG mode);                                                                 // 28
    void DrawPoint(double x, double y, double size) override;                                             // 29
    void SetCaption(std::string_view text, short position, short size) override;                          // 30
    double GetTextWidth(double height, std::string_view text) override;                                   // 31
    double Dispatch32(short a, std::string_view text);                                           // 32
    double Dispatch33(short a, std::string_view text);                                           // 33
    void SetViewWindow(double x1, double y1, double x2, double y2) override;                              // 34
    void SetPen(LONG colour, LONG lineStyle, LONG fillStyle, BOOL flag) override;                         // 35
    void ResetPickRect(double x1, double y1, double x2, double y2, LONG a, LONG b);              // 36
    void SetObjectStyle(LONG number, LONG colour, LONG lineStyle, LONG fillStyle) override;               // 37
    void SaveMetafile(std::string_view path) override;                                                    // 38
    void SetCoordinateSystem(double ox, double oy, double xx, double xy, double yx, double yy) override;  // 39
    void Dispatch40(double a, double b, double c, double d, double e, std::string_view text);    // 40
    void Dispatch41(LONG a, double* b, double c, double d, LONG e, LONG f);                      // 41
    void Dispatch42(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g,
                    double h);                      // 42
    void SetHoverInfo(BOOL on, LONG milliseconds);  // 43
    void SetHoverText(std::string_view text);       // 44
    void DrawArrowVector(double x, double y, double dx, double dy, double head, double position, double third,
                         BOOL filled) override;                                                                           // 45
    void Dispatch46(LONG a, double* b, double c, double d, LONG e);                                              // 46
    LONG Dispatch47(double a);                                                                                   // 47
    void Dispatch48(double a, LONG* b);                                                                          // 48
    void Dispatch49();                                                                                           // 49
    void Dispatch50(double a, LONG b, double* c, double* d);                                                     // 50
    void GetViewWindow(double* xmin, double* ymin, double* xmax, double* ymax) override;                                  // 51
    void Dispatch52(BOOL a);                                                                                     // 52
    void AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) override;                              // 53
    void ShowAxes(BOOL show, BOOL xReversed, std::string_view xLabel, BOOL yReversed, std::string_view yLabel) override;  // 54
    void FitView() override;                                                                                              // 55
    void Dispatch56(std::string_view text);                                                                      // 56
    void Dispatch57(double a, double b, double c, double d, double e, std::string_view text);                    // 57

    // The control's events as a hosting dialog's event map binds them; an
    // event without a handler is dropped.
    struct EventMap {
        std::function<BOOL(double x, double y)> onEvent1;                           // pressed at a point
        std::function<BOOL(double dx, double dy)> onEvent2;                         // object dragged by
        std::function<BOOL(LONG number, double x, double y, BOOL, BOOL)> onEvent3;  // object picked
        std::function<BOOL()> onEvent4;                                             // view changed
        std::function<BOOL(double x, double y)> onEvent5;                           // mouse moved
        std::function<BOOL(LONG number, double x, double y)> onEvent6;              // object hovered
        std::function<BOOL(LONG commandId)> onEvent7;                               // menu item chosen
    };
    void SetEventMap(EventMap events) { m_events = std::move(events); }

    // A PNG of what the control shows, for people and tests (a path of this
    // machine or in Windows spelling); FALSE when it cannot be written.
    BOOL SavePng(std::string_view path) const override;
    // The client area of the control's window.
    void GetClientRect(RECT* rect) const override { CWnd::GetClientRect(rect); }
    // The control behind the window; null before Create and after the window is gone.
    graph2d::Control* GetControl() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    EventMap m_events;
};
