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

#include "graphscene/Canvas2D.h"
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


// The control's window class, by its name and by its class id (a dialog
// template may name either); registered when the library loads.
constexpr const char* kWindowClass = "Quorvis2D";
constexpr const char* kClassId = "{ACFAC474-4C4B-4533-BF4D-45F99363B503}";
// The control tells its window of an event with this message (lParam: the
// const Event*; the answer: the handler's BOOL). The object attached to the
// window hears it first; what reaches the class procedure goes to the sink.
constexpr UINT kEventMessage = WM_USER + 0x5A0;

class GRAPH2D_API Control : public SceneCanvas {
public:
    explicit Control(HWND window = nullptr);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // --- the control's methods, by dispatch id (the drawing ones are the
    // scene canvas's; these take the window into account) ---------------------
    void Refresh() override;                                          // 15
    void SetWindowRect(short x, short y, short width, short height) override;  // 16
    void AboutBox();                                                                            // -552
    void Dispatch4(const VARIANT& a, const VARIANT& b);                                         // 4
    void Dispatch10(double a, double b, double c, double d, double e, short f, std::string_view text);  // 10
    void Dispatch13(double a, double b, double c, double d, double e, double f, double g, double h,
                    std::string_view text, short i, short j);  // 13
    void Dispatch14(double a, double b, double c, double d, double e, double f, short g, double h,
                    std::string_view text, short i, short j);                                        // 14
    void SetMouseNavigation(BOOL on);                                                                // 17
    void Dispatch18(LONG a, double b, double c);                                                     // 18
    void Dispatch19(LONG a, LONG b, double c, double d, double e, double f);                         // 19
    void Dispatch20(LONG a, LONG b, double c, double d, short e, short f);                           // 20
    void ResetPickPoint(double x, double y, short flag);                                         // 25
    void SetSelectionMode(BOOL on);                                                              // 26
    void Dispatch27(LONG a);                                                                     // 27
    void SetPickMode(LONG mode);                                                                 // 28
    double Dispatch32(short a, std::string_view text);                                           // 32
    double Dispatch33(short a, std::string_view text);                                           // 33
    void ResetPickRect(double x1, double y1, double x2, double y2, LONG a, LONG b);              // 36
    void Dispatch40(double a, double b, double c, double d, double e, std::string_view text);    // 40
    void Dispatch41(LONG a, double* b, double c, double d, LONG e, LONG f);                      // 41
    void Dispatch42(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g,
                    double h);                      // 42
    void SetHoverInfo(BOOL on, LONG milliseconds);  // 43
    void SetHoverText(std::string_view text);       // 44
    void Dispatch46(LONG a, double* b, double c, double d, LONG e);                                              // 46
    LONG Dispatch47(double a);                                                                                   // 47
    void Dispatch48(double a, LONG* b);                                                                          // 48
    void Dispatch49();                                                                                           // 49
    void Dispatch50(double a, LONG b, double* c, double* d);                                                     // 50
    void Dispatch52(BOOL a);                                                                                     // 52
    void Dispatch56(std::string_view text);                                                                      // 56
    void Dispatch57(double a, double b, double c, double d, double e, std::string_view text);                    // 57

    // --- the owner's side -------------------------------------------------------
    void SetEventSink(EventSink sink) { m_sink = std::move(sink); }
    BOOL DeliverToSink(const Event& e);
    HWND Window() const { return m_window; }
    // Pixels of the window's client area (a default size while it has none).
    CSize PixelSize() const override;

    // --- test side ----------------------------------------------------------------
    std::string HoverText() const { return m_hoverText; }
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

protected:
    std::string NativePath(std::string_view path) const override;

private:
    template <class... A>
    void Log(const char* name, const A&... args);
    BOOL Fire(const Event& e);

    HWND m_window;
    BOOL m_mouseNavigation = FALSE;
    BOOL m_selectionMode = FALSE;
    LONG m_pickMode = 0;
    std::optional<Point> m_pickPoint;
    std::optional<draw::Box> m_pickRect;
    BOOL m_hoverInfo = FALSE;
    LONG m_hoverMilliseconds = 0;
    std::string m_hoverText;
    EventSink m_sink;
};

// Registers the window class (again after it was unregistered; harmless otherwise).
GRAPH2D_API void RegisterWindowClass();
// The control a window of the class is; null for any other window and for none.
GRAPH2D_API Control* FromWindow(HWND window);
// Controls that exist, with or without a window (for tests of their lifetime).
GRAPH2D_API int LiveControls();

}  // namespace graph2d
