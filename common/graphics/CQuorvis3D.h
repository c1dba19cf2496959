#pragma once
// The window through which a dialog talks to the 3D graph control: one
// method per dispatch id of the control, each a single call passed on as it
// comes. It is the 3D canvas of the control it wraps, so a sketch drawn on a
// canvas draws on the screen through it. Points and vectors are float
// triples; the control's drawing lives with the window in the graph-control layer.
#include <functional>
#include <string_view>

#include "graphscene/Canvas3D.h"
#include "win/CWnd.h"

namespace graph3d {
class Control;
}
struct CCreateContext;

class CQuorvis3D : public CWnd, public graph3d::Canvas {
    DECLARE_DYNAMIC(CQuorvis3D)
public:
    CQuorvis3D();
    ~CQuorvis3D() override;

    // Creates the control window in the parent; the class name is the control's own.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, CCreateContext* context = nullptr);

    // Methods of the control, by dispatch id.
    void AboutBox();                                                                                          // -552
    void Refresh() override;                                                                                           // 1
    void DrawPolyline(short n, const float* points) override;                                                          // 2
    void DrawPolygon(short n, const float* points, BOOL filled) override;                                              // 3
    void DrawBox(const float* box, BOOL a, BOOL b) override;                                                           // 4
    LONG DefineProfile(LONG n, const float* planePoints) override;                                                     // 5
    void ExtrudeProfile(const float* from, const float* to, LONG startProfile, LONG endProfile, float turn) override;  // 6
    void SetWindowRect(short x, short y, short width, short height) override;                                          // 7
    void Dispatch8(short a);                                                                                  // 8
    void Dispatch9(float* a, std::string_view text);                                                          // 9
    void Dispatch10(LONG a, float* b, LONG c, float d);                                                       // 10
    void SetCoordinateSystem(const float* origin, const float* xAxis, const float* yAxis, const float* zAxis,
                             BOOL flag) override;                                                                      // 11
    void SetBackground(LONG colour) override;                                                                          // 12
    void DrawArrow(const float* point, const float* vector, float head, float width, std::string_view text) override;  // 13
    void DrawDimension(const float* p1, const float* p2, const float* p3, float a, float b, float c, LONG kind,
                       std::string_view text1, std::string_view text2) override;  // 14
    void DrawValueDiagram(LONG n, const float* points, const float* values, float scale, const float* direction,
                          std::string_view text) override;                                                              // 15
    void SetColor(LONG colour, BOOL reflective, std::string_view fontName, short fontSize, float textHeight) override;  // 16
    void DrawText(const float* point, std::string_view text) override;                                                  // 17
    void DrawTextOriented(const float* point, const float* d1, const float* d2, const float* d3,
                          std::string_view text) override;                         // 18
    void SetEdgeStyle(LONG colour, BOOL show, short width, float value) override;  // 19
    void SetCaption(short position, std::string_view text) override;               // 20
    void DrawMomentArrow(const float* point, const float* vector, float size, std::string_view text1,
                         std::string_view text2, std::string_view text3) override;                                     // 21
    void DrawPrism(const float* origin, const float* edge1, const float* edge2, float depth, BOOL flag) override;      // 22
    void Clear(BOOL resetView, BOOL removeObjects, BOOL removeMenu) override;                                          // 23
    void Dispatch24(LONG a, float* b, LONG* c, float* d);                                                     // 24
    void DrawPolygons(LONG n, const LONG* counts, const float* points, BOOL filled) override;                          // 25
    LONG Dispatch26(LONG a, LONG* b, float* c);                                                               // 26
    void Dispatch27(LONG a, float* b, float c, float d, LONG e, LONG f);                                      // 27
    void Dispatch28(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g);  // 28
    void Dispatch29(float* a, std::string_view text, BOOL b);                                                 // 29
    LONG GetViewParamCount() override;                                                                                 // 30
    void GetViewParams(float* buffer) override;                                                                        // 31
    void SetViewParams(const float* values) override;                                                                  // 32
    void SaveBitmap(std::string_view path) override;                                                                   // 33
    void Dispatch34(float* a, float* b, float* c, float* d, BOOL e);                                          // 34
    void Dispatch35(LONG a, BOOL b, BOOL c);                                                                  // 35
    void AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) override;                           // 36
    void DrawColumnBody(const float* point, const float* axis, float size1, float size2) override;                     // 37
    void ShowAxes(BOOL show, std::string_view xLabel, std::string_view yLabel, std::string_view zLabel) override;      // 38
    LONG TriangulatePolygon(LONG n, const float* points) override;                                                     // 39
    LONG GetTriangulation(float* buffer) override;                                                                     // 40
    void Dispatch41(float* a, float* b, float c, std::string_view text, BOOL d);                              // 41
    void Dispatch42(LONG a, LONG b);                                                                          // 42
    LONG Dispatch43(LONG* a);                                                                                 // 43
    void Dispatch44(LONG a, LONG* b);                                                                         // 44
    LONG Dispatch45(LONG a);                                                                                  // 45

    // The control's one event, as a hosting dialog's event map binds it.
    struct EventMap {
        std::function<BOOL(LONG commandId)> onEvent1;  // menu item chosen
    };
    void SetEventMap(EventMap events) { m_events = std::move(events); }

    // A PNG of what the control shows, for people and tests; FALSE when it cannot be written.
    BOOL SavePng(std::string_view path) const override;
    // The control behind the window; null before Create and after the window is gone.
    graph3d::Control* GetControl() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    EventMap m_events;
};
