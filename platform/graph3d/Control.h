#pragma once
// The outside 3D graph control: faces, lines and texts in world coordinates
// with a colour and font state, outlines to extrude, a camera the user turns,
// a context menu, and the triangulation of plane polygons it offers its
// owner. One method per dispatch id. The control is a window of its own
// class: made with the window (in code or from a dialog template), painted
// through the window's paint, turned by dragging and zoomed by the wheel as
// the window's messages, with its context menu on the right button; it goes
// with the window. A control may also stand alone, without a window, for tests.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphscene/Canvas3D.h"
#include "win/CWnd.h"

namespace graph3d {

enum EventId : int {
    kEventMenuCommand = 1,  // number: the command id of the chosen menu item
};

struct Event {
    int id = 0;
    LONG number = 0;
};
using EventSink = std::function<BOOL(const Event&)>;


// The control's window class, by its name and by its class id (a dialog
// template may name either); registered when the library loads.
constexpr const char* kWindowClass = "Quorvis3D";
constexpr const char* kClassId = "{6DD8540C-96A5-4BDF-8975-056298C0C093}";
// The control tells its window of an event with this message (lParam: the
// const Event*; the answer: the handler's BOOL). The object attached to the
// window hears it first; what reaches the class procedure goes to the sink.
constexpr UINT kEventMessage = WM_USER + 0x5A1;

class GRAPH3D_API Control : public SceneCanvas {
public:
    explicit Control(HWND window = nullptr);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // --- the control's methods, by dispatch id; points are float triples (the
    // drawing ones are the scene canvas's; these take the window into account)
    void Refresh() override;                                                  // 1
    void SetWindowRect(short x, short y, short width, short height) override;  // 7
    void AboutBox();                                                                                          // -552
    void Dispatch8(short a);                                                                                  // 8
    void Dispatch9(float* a, std::string_view text);                                                          // 9
    void Dispatch10(LONG a, float* b, LONG c, float d);                                                       // 10
    void Dispatch24(LONG a, float* b, LONG* c, float* d);                                                     // 24
    LONG Dispatch26(LONG a, LONG* b, float* c);                                                               // 26
    void Dispatch27(LONG a, float* b, float c, float d, LONG e, LONG f);                                      // 27
    void Dispatch28(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g);  // 28
    void Dispatch29(float* a, std::string_view text, BOOL b);                                                 // 29
    void Dispatch34(float* a, float* b, float* c, float* d, BOOL e);                                          // 34
    void Dispatch35(LONG a, BOOL b, BOOL c);                                                                  // 35
    void Dispatch41(float* a, float* b, float c, std::string_view text, BOOL d);                              // 41
    void Dispatch42(LONG a, LONG b);                                                                          // 42
    LONG Dispatch43(LONG* a);                                                                                 // 43
    void Dispatch44(LONG a, LONG* b);                                                                         // 44
    LONG Dispatch45(LONG a);                                                                                  // 45

    // --- the owner's side --------------------------------------------------------
    void SetEventSink(EventSink sink) { m_sink = std::move(sink); }
    BOOL DeliverToSink(const Event& e);
    HWND Window() const { return m_window; }
    CSize PixelSize() const override;

    // --- test side -----------------------------------------------------------------
    // A user's actions: dragging turns the view, the wheel zooms.
    void Drag(CPoint from, CPoint to);
    void Wheel(int delta);
    // Chooses an item of the context menu; FALSE for a missing, disabled or separator item.
    BOOL ChooseMenuItem(LONG id);

protected:
    std::string NativePath(std::string_view path) const override;

private:
    template <class... A>
    void Log(const char* name, const A&... args);
    BOOL Fire(const Event& e);

    HWND m_window;
    EventSink m_sink;
};

// Registers the window class (again after it was unregistered; harmless otherwise).
GRAPH3D_API void RegisterWindowClass();
// The control a window of the class is; null for any other window and for none.
GRAPH3D_API Control* FromWindow(HWND window);
// Controls that exist, with or without a window (for tests of their lifetime).
GRAPH3D_API int LiveControls();

}  // namespace graph3d
