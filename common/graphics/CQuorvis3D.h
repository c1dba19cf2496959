#pragma once
// The window through which every 3D sketch talks to the 3D graph control:
// one method per dispatch id of the control, each a single call passed on as
// it comes. Points and vectors are float triples; the control's drawing lives
// with the window in the graph-control layer.
#include <functional>
#include <string_view>

#include "win/CWnd.h"

namespace graph3d {
class Control;
}
struct CCreateContext;

class CQuorvis3D : public CWnd {
    DECLARE_DYNAMIC(CQuorvis3D)
public:
    CQuorvis3D();
    ~CQuorvis3D() override;

    // Creates the control window in the parent; the class name is the control's own.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, CCreateContext* context = nullptr);

    // Methods of the control, by dispatch id.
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

    // The control's one event, as a hosting dialog's event map binds it.
    struct EventMap {
        std::function<BOOL(LONG commandId)> onEvent1;  // menu item chosen
    };
    void SetEventMap(EventMap events) { m_events = std::move(events); }

    // A PNG of what the control shows, for people and tests; FALSE when it cannot be written.
    BOOL SavePng(std::string_view path) const;
    // The control behind the window; null before Create and after the window is gone.
    graph3d::Control* GetControl() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    EventMap m_events;
};
