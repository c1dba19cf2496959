#pragma once
// What a 3D sketch draws on: the 3D graph control's drawing methods, with the
// control's names and arguments (points and vectors as float triples), as an
// interface that a window control and a scene without any window both
// implement. A scene canvas keeps the drawing as the control does (same
// faces, same call log) and renders it as a picture.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/ContextMenu.h"
#include "graphscene/Scene3D.h"

namespace graph3d {

using MenuItem = draw::MenuItem;

class GRAPH3D_API Canvas {
public:
    virtual ~Canvas() = default;

    virtual void Refresh() = 0;
    virtual void DrawPolyline(short n, const float* points) = 0;
    virtual void DrawPolygon(short n, const float* points, BOOL filled) = 0;
    virtual void DrawBox(const float* box, BOOL a, BOOL b) = 0;
    virtual LONG DefineProfile(LONG n, const float* planePoints) = 0;
    virtual void ExtrudeProfile(const float* from, const float* to, LONG startProfile, LONG endProfile,
                                float turn) = 0;
    virtual void SetWindowRect(short x, short y, short width, short height) = 0;
    virtual void SetCoordinateSystem(const float* origin, const float* xAxis, const float* yAxis,
                                     const float* zAxis, BOOL flag) = 0;
    virtual void SetBackground(LONG colour) = 0;
    virtual void DrawArrow(const float* point, const float* vector, float head, float width,
                           std::string_view text) = 0;
    virtual void DrawDimension(const float* p1, const float* p2, const float* p3, float a, float b, float c,
                               LONG kind, std::string_view text1, std::string_view text2) = 0;
    virtual void DrawValueDiagram(LONG n, const float* points, const float* values, float scale,
                                  const float* direction, std::string_view text) = 0;
    virtual void SetColor(LONG colour, BOOL reflective, std::string_view fontName, short fontSize,
                          float textHeight) = 0;
    virtual void DrawText(const float* point, std::string_view text) = 0;
    virtual void DrawTextOriented(const float* point, const float* d1, const float* d2, const float* d3,
                                  std::string_view text) = 0;
    virtual void SetEdgeStyle(LONG colour, BOOL show, short width, float value) = 0;
    virtual void SetCaption(short position, std::string_view text) = 0;
    virtual void DrawMomentArrow(const float* point, const float* vector, float size, std::string_view text1,
                                 std::string_view text2, std::string_view text3) = 0;
    virtual void DrawPrism(const float* origin, const float* edge1, const float* edge2, float depth,
                           BOOL flag) = 0;
    virtual void Clear(BOOL resetView, BOOL removeObjects, BOOL removeMenu) = 0;
    virtual void DrawPolygons(LONG n, const LONG* counts, const float* points, BOOL filled) = 0;
    virtual LONG GetViewParamCount() = 0;
    virtual void GetViewParams(float* buffer) = 0;
    virtual void SetViewParams(const float* values) = 0;
    virtual void SaveBitmap(std::string_view path) = 0;
    virtual void DrawColumnBody(const float* point, const float* axis, float size1, float size2) = 0;
    virtual void ShowAxes(BOOL show, std::string_view xLabel, std::string_view yLabel,
                          std::string_view zLabel) = 0;
    virtual LONG TriangulatePolygon(LONG n, const float* points) = 0;
    virtual LONG GetTriangulation(float* buffer) = 0;
    // An item of the sketch's context menu (a scene canvas only keeps it).
    virtual void AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) = 0;
    // A PNG of what is shown; FALSE when it cannot be written.
    virtual BOOL SavePng(std::string_view path) const = 0;
};

// A canvas over a scene, without a window: the drawing as the 3D graph
// control keeps it, shown on a picture of a set size (640 x 480 until
// SetWindowRect).
class GRAPH3D_API SceneCanvas : public Canvas {
public:
    SceneCanvas() = default;
    // Shown on width x height pixels.
    SceneCanvas(int width, int height) : m_size(width, height) {}
    SceneCanvas(const SceneCanvas&) = delete;
    SceneCanvas& operator=(const SceneCanvas&) = delete;

    void Refresh() override;
    void DrawPolyline(short n, const float* points) override;
    void DrawPolygon(short n, const float* points, BOOL filled) override;
    void DrawBox(const float* box, BOOL a, BOOL b) override;
    LONG DefineProfile(LONG n, const float* planePoints) override;
    void ExtrudeProfile(const float* from, const float* to, LONG startProfile, LONG endProfile, float turn) override;
    void SetWindowRect(short x, short y, short width, short height) override;
    void SetCoordinateSystem(const float* origin, const float* xAxis, const float* yAxis, const float* zAxis,
                             BOOL flag) override;
    void SetBackground(LONG colour) override;
    void DrawArrow(const float* point, const float* vector, float head, float width, std::string_view text) override;
    void DrawDimension(const float* p1, const float* p2, const float* p3, float a, float b, float c, LONG kind,
                       std::string_view text1, std::string_view text2) override;
    void DrawValueDiagram(LONG n, const float* points, const float* values, float scale, const float* direction,
                          std::string_view text) override;
    void SetColor(LONG colour, BOOL reflective, std::string_view fontName, short fontSize,
                  float textHeight) override;
    void DrawText(const float* point, std::string_view text) override;
    void DrawTextOriented(const float* point, const float* d1, const float* d2, const float* d3,
                          std::string_view text) override;
    void SetEdgeStyle(LONG colour, BOOL show, short width, float value) override;
    void SetCaption(short position, std::string_view text) override;
    void DrawMomentArrow(const float* point, const float* vector, float size, std::string_view text1,
                         std::string_view text2, std::string_view text3) override;
    void DrawPrism(const float* origin, const float* edge1, const float* edge2, float depth, BOOL flag) override;
    void Clear(BOOL resetView, BOOL removeObjects, BOOL removeMenu) override;
    void DrawPolygons(LONG n, const LONG* counts, const float* points, BOOL filled) override;
    LONG GetViewParamCount() override;
    void GetViewParams(float* buffer) override;
    void SetViewParams(const float* values) override;
    void SaveBitmap(std::string_view path) override;
    void DrawColumnBody(const float* point, const float* axis, float size1, float size2) override;
    void ShowAxes(BOOL show, std::string_view xLabel, std::string_view yLabel, std::string_view zLabel) override;
    LONG TriangulatePolygon(LONG n, const float* points) override;
    LONG GetTriangulation(float* buffer) override;
    void AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) override;
    BOOL SavePng(std::string_view path) const override;

    // Pixels the drawing is shown on.
    virtual CSize PixelSize() const;
    Projection View() const;
    // What is shown, as drawing primitives of the pixel size.
    draw::Recording Render() const;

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

protected:
    // A path as the owner spelled it, as a path of this machine (the window
    // control also takes Windows spelling).
    virtual std::string NativePath(std::string_view path) const { return std::string(path); }
    // Appends one call, already written as "Name(arguments)", to the log.
    void LogCall(std::string call) { m_calls.push_back(std::move(call)); }

    Camera m_camera;
    CSize m_size{640, 480};

private:
    template <class... A>
    void Log(const char* name, const A&... args);
    Vec3 World(const float* p) const;               // a point in the owner's axes
    Vec3 WorldVector(const float* v) const;         // a direction in the owner's axes
    Label TextAt(Vec3 at, std::string text) const;  // in the current colour and font
    void AddFace(std::vector<Vec3> points);
    void AddPrism(const std::vector<Vec3>& base, Vec3 shift);
    void AddCone(Vec3 tip, Vec3 direction, double length, double radius);

    Scene m_scene;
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
    draw::Recording m_screen;
    int m_refreshCount = 0;
    std::vector<std::string> m_calls;
    std::vector<MenuItem> m_menu;
};

}  // namespace graph3d
