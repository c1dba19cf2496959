#pragma once
// The outside 2D graph control: a scene in world coordinates with a pen, a
// view, a context menu, a caption and picking, driven by one method per
// dispatch id and reporting the user's actions as numbered events. The
// control is a window of its own class: it is made with the window (in code
// or from a dialog template), paints through the window's paint, takes the
// mouse and the context menu as the window's messages, and goes with the
// window. A control may also stand alone, without a window, for tests.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/ContextMenu.h"
#include "graph2d/Scene.h"
#include "win/CWnd.h"

namespace graph2d {

// Event numbers and what they carry.
enum EventId : int {
    kEventMouseDown = 1,     // x, y: the point pressed, world units
    kEventObjectMoved = 2,   // x, y: how far a draggable object was dragged, world units
    kEventObjectPicked = 3,  // number, x, y, flag1, flag2 (both FALSE)
    kEventViewChanged = 4,   // nothing: the user zoomed or moved the view
    kEventMouseMove = 5,     // x, y: where the mouse is, world units
    kEventObjectHover = 6,   // number, x, y: the object under the resting mouse
    kEventMenuCommand = 7,   // number: the command id of the chosen menu item
};

struct Event {
    int id = 0;
    LONG number = 0;
    double x = 0.0;
    double y = 0.0;
    BOOL flag1 = FALSE;
    BOOL flag2 = FALSE;
};
using EventSink = std::function<BOOL(const Event&)>;

using MenuItem = draw::MenuItem;

// The control's window class, by its name and by its class id (a dialog
// template may name either); registered when the library loads.
constexpr const char* kWindowClass = "Quorvis2D";
constexpr const char* kClassId = "{ACFAC474-4C4B-4533-BF4D-45F99363B503}";
// The control tells its window of an event with this message (lParam: the
// const Event*; the answer: the handler's BOOL). The object attached to the
// window hears it first; what reaches the class procedure goes to the sink.
constexpr UINT kEventMessage = WM_USER + 0x5A0;

class GRAPH2D_API Control {
public:
    explicit Control(HWND window = nullptr);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // --- the control's methods, by dispatch id -------------------------------
    void AboutBox();                                                                            // -552
    void Clear();                                                                               // 1
    void SetViewFlag(BOOL flag);                                                                // 2
    void DrawLine(double x1, double y1, double x2, double y2);                                  // 3
    void Dispatch4(const VARIANT& a, const VARIANT& b);                                         // 4
    void DrawPolygon(LONG n, const double* x, const double* y);                                 // 5
    void DrawRectangle(double x1, double y1, double x2, double y2);                             // 6
    void DrawText(double x, double y, double angle, double height, std::string_view text);      // 7
    void DrawTextPt(double x, double y, double angle, short pointSize, std::string_view text);  // 8
    void DrawTextInRect(double x1, double y1, double x2, double y2, double angle, double height,
                        std::string_view text);                                                         // 9
    void Dispatch10(double a, double b, double c, double d, double e, short f, std::string_view text);  // 10
    void DrawDimension(double x1, double y1, double x2, double y2, double dx, double dy, double textHeight,
                       double arrowSize, std::string_view text, short kind, BOOL flag, short side);  // 11
    void DrawDimensionPt(double x1, double y1, double x2, double y2, double dx, double dy, short pointSize,
                         double arrowSize, std::string_view text, short kind, BOOL flag, short side);  // 12
    void Dispatch13(double a, double b, double c, double d, double e, double f, double g, double h,
                    std::string_view text, short i, short j);  // 13
    void Dispatch14(double a, double b, double c, double d, double e, double f, short g, double h,
                    std::string_view text, short i, short j);                                        // 14
    void Refresh();                                                                                  // 15
    void SetWindowRect(short x, short y, short width, short height);                                 // 16
    void SetMouseNavigation(BOOL on);                                                                // 17
    void Dispatch18(LONG a, double b, double c);                                                     // 18
    void Dispatch19(LONG a, LONG b, double c, double d, double e, double f);                         // 19
    void Dispatch20(LONG a, LONG b, double c, double d, short e, short f);                           // 20
    void SetTextBackground(LONG value, LONG mode);                                                   // 21
    void DrawArrow(float x, float y, float dx, float dy, float length, std::string_view text);  // 22
    void DrawDimensionTwoTexts(float x1, float y1, float x2, float y2, float dx, float dy, float size1, float size2,
                               std::string_view text1, std::string_view text2);                  // 23
    void DrawArc(double cx, double cy, double sx, double sy, double ex, double ey);              // 24
    void ResetPickPoint(double x, double y, short flag);                                         // 25
    void SetSelectionMode(BOOL on);                                                              // 26
    void Dispatch27(LONG a);                                                                     // 27
    void SetPickMode(LONG mode);                                                                 // 28
    void DrawPoint(double x, double y, double size);                                             // 29
    void SetCaption(std::string_view text, short position, short size);                          // 30
    double GetTextWidth(double height, std::string_view text);                                   // 31
    double Dispatch32(short a, std::string_view text);                                           // 32
    double Dispatch33(short a, std::string_view text);                                           // 33
    void SetViewWindow(double x1, double y1, double x2, double y2);                              // 34
    void SetPen(LONG colour, LONG lineStyle, LONG fillStyle, BOOL flag);                         // 35
    void ResetPickRect(double x1, double y1, double x2, double y2, LONG a, LONG b);              // 36
    void SetObjectStyle(LONG number, LONG colour, LONG lineStyle, LONG fillStyle);               // 37
    void SaveMetafile(std::string_view path);                                                    // 38
    void SetCoordinateSystem(double ox, double oy, double xx, double xy, double yx, double yy);  // 39
    void Dispatch40(double a, double b, double c, double d, double e, std::string_view text);    // 40
    void Dispatch41(LONG a, double* b, double c, double d, LONG e, LONG f);                      // 41
    void Dispatch42(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g,
                    double h);                      // 42
    void SetHoverInfo(BOOL on, LONG milliseconds);  // 43
    void SetHoverText(std::string_view text);       // 44
    void DrawArrowVector(double x, double y, double dx, double dy, double head, double position, double third,
                         BOOL filled);                                                                           // 45
    void Dispatch46(LONG a, double* b, double c, double d, LONG e);                                              // 46
    LONG Dispatch47(double a);                                                                                   // 47
    void Dispatch48(double a, LONG* b);                                                                          // 48
    void Dispatch49();                                                                                           // 49
    void Dispatch50(double a, LONG b, double* c, double* d);                                                     // 50
    void GetViewWindow(double* xmin, double* ymin, double* xmax, double* ymax);                                  // 51
    void Dispatch52(BOOL a);                                                                                     // 52
    void AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked);                                // 53
    void ShowAxes(BOOL show, BOOL xReversed, std::string_view xLabel, BOOL yReversed, std::string_view yLabel);  // 54
    void FitView();                                                                                              // 55
    void Dispatch56(std::string_view text);                                                                      // 56
    void Dispatch57(double a, double b, double c, double d, double e, std::string_view text);                    // 57

    // --- the owner's side -------------------------------------------------------
    void SetEventSink(EventSink sink) { m_sink = std::move(sink); }
    BOOL DeliverToSink(const Event& e);
    HWND Window() const { return m_window; }
    // Pixels of the window's client area (a default size while it has none).
    CSize PixelSize() const;
    ViewTransform View() const;
    // What the screen shows now, as drawing primitives of the window's size.
    draw::Recording Render() const;
    bool SavePng(const std::string& path) const;  // a path of this machine

    // --- test side ----------------------------------------------------------------
    const Scene& GetScene() const { return m_scene; }
    const Pen& CurrentPen() const { return m_pen; }
    // Every method call as "Name(arguments)", colours as 0xBBGGRR.
    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    const draw::Recording& Screen() const { return m_screen; }  // as of the last Refresh
    int RefreshCount() const { return m_refreshCount; }
    const std::vector<MenuItem>& MenuItems() const { return m_menu; }
    const Caption& GetCaption() const { return m_caption; }
    const AxisDisplay& GetAxisDisplay() const { return m_axisDisplay; }
    std::string HoverText() const { return m_hoverText; }
    BOOL ViewFlag() const { return m_viewFlag; }
    BOOL MouseNavigation() const { return m_mouseNavigation; }
    BOOL SelectionMode() const { return m_selectionMode; }
    LONG PickMode() const { return m_pickMode; }
    std::optional<Point> PickPoint() const { return m_pickPoint; }
    std::optional<draw::Box> PickRect() const { return m_pickRect; }
    // Number of the object under a pixel, -1 for none.
    LONG PickAt(CPoint pixel) const;

    // A user's actions at pixels of the window; they fire the events a user's would.
    void Click(CPoint pixel);
    void Drag(CPoint from, CPoint to);
    void Hover(CPoint pixel);
    void Wheel(int delta, CPoint pixel);
    // Chooses an item of the context menu; FALSE for a missing, disabled or separator item.
    BOOL ChooseMenuItem(LONG id);

private:
    template <class... A>
    void Log(const char* name, const A&... args);
    Object& Add(Kind kind);
    draw::Box ViewBox() const;
    BOOL Fire(const Event& e);

    HWND m_window;
    Scene m_scene;
    Pen m_pen;
    bool m_textBackground = false;
    COLORREF m_backgroundColour = 0;
    bool m_explicitNumbers = false;
    LONG m_number = 0;
    bool m_draggable = false;
    LONG m_nextNumber = 0;
    bool m_wholeView = true;
    draw::Box m_view;
    BOOL m_viewFlag = FALSE;
    BOOL m_mouseNavigation = FALSE;
    BOOL m_selectionMode = FALSE;
    LONG m_pickMode = 0;
    std::optional<Point> m_pickPoint;
    std::optional<draw::Box> m_pickRect;
    BOOL m_hoverInfo = FALSE;
    LONG m_hoverMilliseconds = 0;
    std::string m_hoverText;
    std::vector<MenuItem> m_menu;
    Caption m_caption;
    AxisDisplay m_axisDisplay;
    CSize m_size{640, 480};
    draw::Recording m_screen;
    int m_refreshCount = 0;
    std::vector<std::string> m_calls;
    EventSink m_sink;
};

// Registers the window class (again after it was unregistered; harmless otherwise).
GRAPH2D_API void RegisterWindowClass();
// The control a window of the class is; null for any other window and for none.
GRAPH2D_API Control* FromWindow(HWND window);
// Controls that exist, with or without a window (for tests of their lifetime).
GRAPH2D_API int LiveControls();

}  // namespace graph2d
