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

#include "draw/ContextMenu.h"
#include "graph3d/Scene.h"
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

using MenuItem = draw::MenuItem;

// The control's window class, by its name and by its class id (a dialog
// template may name either); registered when the library loads.
constexpr const char* kWindowClass = "Quorvis3D";
constexpr const char* kClassId = "{6DD8540C-96A5-4BDF-8975-056298C0C093}";
// The control tells its window of an event with this message (lParam: the
// const Event*; the answer: the handler's BOOL). The object attached to the
// window hears it first; what reaches the class procedure goes to the sink.
constexpr UINT kEventMessage = WM_USER + 0x5A1;

class GRAPH3D_API Control {
public:
    explicit Control(HWND window = nullptr);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // --- the control's methods, by dispatch id; points are float triples -----
    void AboutBox();                                                                                          // -552
    void Refresh();                                                                                           // 1
    void DrawPolyline(short n, const float* points);                                                          // 2
    void DrawPolygon(short n, const float* points, BOOL filled);                                              // 3
    void DrawBox(const float* box, BOOL a, BOOL b);                                                           // 4
    LONG DefineProfile(LONG n, const float* planePoints);                                                     // 5
    void ExtrudeProfile(const float* from, const float* to, LONG startProfile, LONG endProfile, float turn);  // 6
    void SetWindowRect(short x, short y, short width, short height);                                          // 7
    void Dispatch8(short a);                                                                                  // 8
    void Dispatch9(float* a, std::string_view text);                                                          // 9
    void Dispatch10(LONG a, float* b, LONG c, float d);                                                       // 10
    void SetCoordinateSystem(const float* origin, const float* xAxis, const float* yAxis, const float* zAxis,
                             BOOL flag);                                                                      // 11
    void SetBackground(LONG colour);                                                                          // 12
    void DrawArrow(const float* point, const float* vector, float head, float width, std::string_view text);  // 13
    void DrawDimension(const float* p1, const float* p2, const float* p3, float a, float b, float c, LONG kind,
                       std::string_view text1, std::string_view text2);  // 14
    void DrawValueDiagram(LONG n, const float* points, const float* values, float scale, const float* direction,
                          std::string_view text);                                                              // 15
    void SetColor(LONG colour, BOOL reflective, std::string_view fontName, short fontSize, float textHeight);  // 16
    void DrawText(const float* point, std::string_view text);                                                  // 17
    void DrawTextOriented(const float* point, const float* d1, const float* d2, const float* d3,
                          std::string_view text);                         // 18
    void SetEdgeStyle(LONG colour, BOOL show, short width, float value);  // 19
    void SetCaption(short position, std::string_view text);               // 20
    void DrawMomentArrow(const float* point, const float* vector, float size, std::string_view text1,
                         std::string_view text2, std::string_view text3);                                     // 21
    void DrawPrism(const float* origin, const float* edge1, const float* edge2, float depth, BOOL flag);      // 22
    void Clear(BOOL resetView, BOOL removeObjects, BOOL removeMenu);                                          // 23
    void Dispatch24(LONG a, float* b, LONG* c, float* d);                                                     // 24
    void DrawPolygons(LONG n, const LONG* counts, const float* points, BOOL filled);                          // 25
    LONG Dispatch26(LONG a, LONG* b, float* c);                                                               // 26
    void Dispatch27(LONG a, float* b, float c, float d, LONG e, LONG f);                                      // 27
    void Dispatch28(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g);  // 28
    void Dispatch29(float* a, std::string_view text, BOOL b);                                                 // 29
    LONG GetViewParamCount();                                                                                 // 30
    void GetViewParams(float* buffer);                                                                        // 31
    void SetViewParams(const float* values);                                                                  // 32
    void SaveBitmap(std::string_view path);                                                                   // 33
    void Dispatch34(float* a, float* b, float* c, float* d, BOOL e);                                          // 34
    void Dispatch35(LONG a, BOOL b, BOOL c);                                                                  // 35
    void AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked);                             // 36
    void DrawColumnBody(const float* point, const float* axis, float size1, float size2);                     // 37
    void ShowAxes(BOOL show, std::string_view xLabel, std::string_view yLabel, std::string_view zLabel);      // 38
    LONG TriangulatePolygon(LONG n, const float* points);                                                     // 39
    LONG GetTriangulation(float* buffer);                                                                     // 40
    void Dispatch41(float* a, float* b, float c, std::string_view text, BOOL d);                              // 41
    void Dispatch42(LONG a, LONG b);                                                                          // 42
    LONG Dispatch43(LONG* a);                                                                                 // 43
    void Dispatch44(LONG a, LONG* b);                                                                         // 44
    LONG Dispatch45(LONG a);                                                                                  // 45

    // --- the owner's side --------------------------------------------------------
    void SetEventSink(EventSink sink) { m_sink = std::move(sink); }
    BOOL DeliverToSink(const Event& e);
    HWND Window() const { return m_window; }
    CSize PixelSize() const;
    Projection View() const;
    draw::Recording Render() const;
    bool SavePng(const std::string& path) const;  // a path of this machine

    // --- test side -----------------------------------------------------------------
    const Scene& GetScene() const { return m_scene; }
    const Camera& GetCamera() const { return m_camera; }
    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    const draw::Recording& Screen() const { return m_screen; }
    int RefreshCount() const { return m_refreshCount; }
    const std::vector<MenuItem>& MenuItems() const { return m_menu; }
    COLORREF Background() const { return m_background; }
    std::string Caption() const { return m_caption; }
    // The next triangulation hands back these floats instead of its own (a
    // control that answers with an incomplete triangle, for the owner's tests).
    void ScriptTriangulation(std::vector<float> floats) { m_scriptedTriangulation = std::move(floats); }
    // A user's actions: dragging turns the view, the wheel zooms.
    void Drag(CPoint from, CPoint to);
    void Wheel(int delta);
    // Chooses an item of the context menu; FALSE for a missing, disabled or separator item.
    BOOL ChooseMenuItem(LONG id);

private:
    template <class... A>
    void Log(const char* name, const A&... args);
    BOOL Fire(const Event& e);
    Vec3 World(const float* p) const;               // a point in the owner's axes
    Vec3 WorldVector(const float* v) const;         // a direction in the owner's axes
    Label TextAt(Vec3 at, std::string text) const;  // in the current colour and font
    void AddFace(std::vector<Vec3> points);
    void AddPrism(const std::vector<Vec3>& base, Vec3 shift);
    void AddCone(Vec3 tip, Vec3 direction, double length, double radius);

    HWND m_window;
    Scene m_scene;
    Camera m_camera;
    Vec3 m_origin{0, 0, 0}, m_xAxis{1, 0, 0}, m_yAxis{0, 1, 0}, m_zAxis{0, 0, 1};
    COLORREF m_colour = 0;
    bool m_reflective = true;
    std::string m_fontName = "Arial";
    int m_fontSize = 16;
    double m_textHeight = 0.0;
    EdgeStyle m_edges;
    COLORREF m_background = RGB(255, 255, 255);
    std::string m_caption;
    int m_captionPosition = 0;
    bool m_showAxes = false;
    std::string m_axisLabels[3];
    std::vector<std::vector<std::pair<double, double>>> m_profiles;
    std::vector<float> m_triangulation;
    std::optional<std::vector<float>> m_scriptedTriangulation;
    std::vector<MenuItem> m_menu;
    CSize m_size{640, 480};
    draw::Recording m_screen;
    int m_refreshCount = 0;
    std::vector<std::string> m_calls;
    EventSink m_sink;
};

// Registers the window class (again after it was unregistered; harmless otherwise).
GRAPH3D_API void RegisterWindowClass();
// The control a window of the class is; null for any other window and for none.
GRAPH3D_API Control* FromWindow(HWND window);
// Controls that exist, with or without a window (for tests of their lifetime).
GRAPH3D_API int LiveControls();

}  // namespace graph3d
