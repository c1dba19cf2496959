#pragma once
// What a 2D sketch draws on: the graph control's drawing methods, with the
// control's names and arguments, as an interface that a window control and a
// scene without any window both implement. A scene canvas keeps the drawing
// as the control does (same objects, same call log) and renders it as a
// picture, so that a sketch drawn off the screen is the sketch the screen shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/ContextMenu.h"
#include "graphscene/Scene2D.h"

namespace graph2d {

using MenuItem = draw::MenuItem;

class GRAPH2D_API Canvas {
public:
    virtual ~Canvas() = default;

    virtual void Clear() = 0;
    virtual void SetViewFlag(BOOL flag) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawPolygon(LONG n, const double* x, const double* y) = 0;
    virtual void DrawRectangle(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawText(double x, double y, double angle, double height, std::string_view text) = 0;
    virtual void DrawTextPt(double x, double y, double angle, short pointSize, std::string_view text) = 0;
    virtual void DrawTextInRect(double x1, double y1, double x2, double y2, double angle, double height,
                                std::string_view text) = 0;
    virtual void DrawDimension(double x1, double y1, double x2, double y2, double dx, double dy, double textHeight,
                               double arrowSize, std::string_view text, short kind, BOOL flag, short side) = 0;
    virtual void DrawDimensionPt(double x1, double y1, double x2, double y2, double dx, double dy, short pointSize,
                                 double arrowSize, std::string_view text, short kind, BOOL flag, short side) = 0;
    virtual void Refresh() = 0;
    virtual void SetWindowRect(short x, short y, short width, short height) = 0;
    virtual void SetTextBackground(LONG value, LONG mode) = 0;
    virtual void DrawArrow(float x, float y, float dx, float dy, float length, std::string_view text) = 0;
    virtual void DrawDimensionTwoTexts(float x1, float y1, float x2, float y2, float dx, float dy, float size1,
                                       float size2, std::string_view text1, std::string_view text2) = 0;
    virtual void DrawArc(double cx, double cy, double sx, double sy, double ex, double ey) = 0;
    virtual void DrawPoint(double x, double y, double size) = 0;
    virtual void SetCaption(std::string_view text, short position, short size) = 0;
    virtual double GetTextWidth(double height, std::string_view text) = 0;
    virtual void SetViewWindow(double x1, double y1, double x2, double y2) = 0;
    virtual void SetPen(LONG colour, LONG lineStyle, LONG fillStyle, BOOL flag) = 0;
    virtual void SetObjectStyle(LONG number, LONG colour, LONG lineStyle, LONG fillStyle) = 0;
    virtual void SaveMetafile(std::string_view path) = 0;
    virtual void SetCoordinateSystem(double ox, double oy, double xx, double xy, double yx, double yy) = 0;
    virtual void DrawArrowVector(double x, double y, double dx, double dy, double head, double position,
                                 double third, BOOL filled) = 0;
    virtual void GetViewWindow(double* xmin, double* ymin, double* xmax, double* ymax) = 0;
    virtual void ShowAxes(BOOL show, BOOL xReversed, std::string_view xLabel, BOOL yReversed,
                          std::string_view yLabel) = 0;
    virtual void FitView() = 0;
    // (0, 0, width, height) of the pixels the drawing is shown on.
    virtual void GetClientRect(RECT* rect) const = 0;
    // An item of the sketch's context menu (a scene canvas only keeps it).
    virtual void AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) = 0;
    // A PNG of what is shown; FALSE when it cannot be written.
    virtual BOOL SavePng(std::string_view path) const = 0;
};

// A canvas over a scene, without a window: the drawing as the graph control
// keeps it, shown on a picture of a set size (640 x 480 until SetWindowRect).
class GRAPH2D_API SceneCanvas : public Canvas {
public:
    SceneCanvas() = default;
    // Shown on width x height pixels.
    SceneCanvas(int width, int height) : m_size(width, height) {}
    SceneCanvas(const SceneCanvas&) = delete;
    SceneCanvas& operator=(const SceneCanvas&) = delete;

    void Clear() override;
    void SetViewFlag(BOOL flag) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawPolygon(LONG n, const double* x, const double* y) override;
    void DrawRectangle(double x1, double y1, double x2, double y2) override;
    void DrawText(double x, double y, double angle, double height, std::string_view text) override;
    void DrawTextPt(double x, double y, double angle, short pointSize, std::string_view text) override;
    void DrawTextInRect(double x1, double y1, double x2, double y2, double angle, double height,
                        std::string_view text) override;
    void DrawDimension(double x1, double y1, double x2, double y2, double dx, double dy, double textHeight,
                       double arrowSize, std::string_view text, short kind, BOOL flag, short side) override;
    void DrawDimensionPt(double x1, double y1, double x2, double y2, double dx, double dy, short pointSize,
                         double arrowSize, std::string_view text, short kind, BOOL flag, short side) override;
    void Refresh() override;
    void SetWindowRect(short x, short y, short width, short height) override;
    void SetTextBackground(LONG value, LONG mode) override;
    void DrawArrow(float x, float y, float dx, float dy, float length, std::string_view text) override;
    void DrawDimensionTwoTexts(float x1, float y1, float x2, float y2, float dx, float dy, float size1, float size2,
                               std::string_view text1, std::string_view text2) override;
    void DrawArc(double cx, double cy, double sx, double sy, double ex, double ey) override;
    void DrawPoint(double x, double y, double size) override;
    void SetCaption(std::string_view text, short position, short size) override;
    double GetTextWidth(double height, std::string_view text) override;
    void SetViewWindow(double x1, double y1, double x2, double y2) override;
    void SetPen(LONG colour, LONG lineStyle, LONG fillStyle, BOOL flag) override;
    void SetObjectStyle(LONG number, LONG colour, LONG lineStyle, LONG fillStyle) override;
    void SaveMetafile(std::string_view path) override;
    void SetCoordinateSystem(double ox, double oy, double xx, double xy, double yx, double yy) override;
    void DrawArrowVector(double x, double y, double dx, double dy, double head, double position, double third,
                         BOOL filled) override;
    void GetViewWindow(double* xmin, double* ymin, double* xmax, double* ymax) override;
    void ShowAxes(BOOL show, BOOL xReversed, std::string_view xLabel, BOOL yReversed,
                  std::string_view yLabel) override;
    void FitView() override;
    void GetClientRect(RECT* rect) const override;
    void AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) override;
    BOOL SavePng(std::string_view path) const override;

    // Pixels the drawing is shown on.
    virtual CSize PixelSize() const;
    ViewTransform View() const;
    // What is shown, as drawing primitives of the pixel size.
    draw::Recording Render() const;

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
    BOOL ViewFlag() const { return m_viewFlag; }

protected:
    // A path as the owner spelled it, as a path of this machine (the window
    // control also takes Windows spelling).
    virtual std::string NativePath(std::string_view path) const { return std::string(path); }
    // Appends one call, already written as "Name(arguments)", to the log.
    void LogCall(std::string call) { m_calls.push_back(std::move(call)); }
    // The world box the view shows: the view window set, or all that is drawn.
    draw::Box ViewBox() const;

    Scene m_scene;
    bool m_wholeView = true;
    draw::Box m_view;
    CSize m_size{640, 480};

private:
    template <class... A>
    void Log(const char* name, const A&... args);
    Object& Add(Kind kind);

    Pen m_pen;
    bool m_textBackground = false;
    COLORREF m_backgroundColour = 0;
    bool m_explicitNumbers = false;
    LONG m_number = 0;
    bool m_draggable = false;
    LONG m_nextNumber = 0;
    BOOL m_viewFlag = FALSE;
    Caption m_caption;
    AxisDisplay m_axisDisplay;
    draw::Recording m_screen;
    int m_refreshCount = 0;
    std::vector<std::string> m_calls;
    std::vector<MenuItem> m_menu;
};

}  // namespace graph2d
