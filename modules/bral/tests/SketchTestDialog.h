#pragma once
// A stand-in for the corbel preview in the sketch tests: a window with the
// three graph controls the preview registers with the data object (2D, 3D,
// result), a selectable tab, and a recording main dialog; a pick in the 2D
// control goes to the data object as the preview passes it on. Helpers read
// the numbers and texts of the controls' logged calls.
#include <cstdlib>
#include <string>
#include <vector>

#include "RecordingMainDialog.h"
#include "bral/BralPreviewWindow.h"
#include "bral/CBralData.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"

namespace bral_test {

class SketchTestDialog : public BralPreviewWindow {
public:
    SketchTestDialog() {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 1700, 700), "", WS_VISIBLE);
        view2D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 560), &host, 25606);
        view3D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 640), &host, 25607);
        result.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 420), &host, 25512);
        CQuorvis2D::EventMap events;
        events.onEvent3 = [this](LONG number, double, double, BOOL, BOOL) {
            data.ShowInputItem(&view2D, static_cast<int>(number));
            return TRUE;
        };
        view2D.SetEventMap(events);
        // The control's z axis is up on the screen; the sketches' y is up and
        // their z runs from the front face backwards, as the preview sets it.
        const float origin[3] = {0, 0, 0}, xAxis[3] = {1, 0, 0}, yAxis[3] = {0, 0, 1}, zAxis[3] = {0, -1, 0};
        view3D.SetCoordinateSystem(origin, xAxis, yAxis, zAxis, TRUE);
        // The result diagrams are built downwards (y down), as the common
        // library's value labels and bars expect.
        result.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
        data.m_p2DGraph = &view2D;
        data.m_p3DGraph = &view3D;
        data.m_pResultGraph = &result;
        data.SetMainDlg(&main);
        data.SetPreviewDlg(this);
    }
    int SelectedTab() override { return tab; }
    void Forget() {
        view2D.GetControl()->ClearCalls();
        view3D.GetControl()->ClearCalls();
        result.GetControl()->ClearCalls();
    }
    const std::vector<std::string>& Calls2D() { return view2D.GetControl()->Calls(); }
    const std::vector<std::string>& Calls3D() { return view3D.GetControl()->Calls(); }
    const std::vector<std::string>& CallsResult() { return result.GetControl()->Calls(); }

    int tab = kTab2D;
    CWnd host;
    CQuorvis2D view2D;
    CQuorvis3D view3D;
    CQuorvis2D result;
    RecordingMainDialog main;
    CBralData data;  // destroyed first: it points at the controls
};

// The calls of one name, in order.
inline std::vector<std::string> Named(const std::vector<std::string>& calls, const std::string& name) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.rfind(name + "(", 0) == 0) out.push_back(c);
    return out;
}

// The numbers of a logged call in order (colours 0x... included), texts skipped.
inline std::vector<double> Numbers(const std::string& call) {
    std::vector<double> out;
    std::size_t i = call.find('(');
    while (i != std::string::npos && i < call.size()) {
        const char ch = call[i];
        if (ch == '"') {
            i = call.find('"', i + 1);
            if (i != std::string::npos) ++i;
        } else if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.') {
            char* end = nullptr;
            const double v = std::strtod(call.c_str() + i, &end);
            const std::size_t used = static_cast<std::size_t>(end - (call.c_str() + i));
            if (used == 0) {
                ++i;
                continue;
            }
            out.push_back(v);
            i += used;
        } else {
            ++i;
        }
    }
    return out;
}

// The quoted texts of a logged call.
inline std::vector<std::string> Texts(const std::string& call) {
    std::vector<std::string> out;
    for (std::size_t i = call.find('"'); i != std::string::npos; i = call.find('"', i)) {
        const std::size_t end = call.find('"', i + 1);
        if (end == std::string::npos) break;
        out.push_back(call.substr(i + 1, end - i - 1));
        i = end + 1;
    }
    return out;
}

inline std::string Joined(const std::vector<std::string>& calls) {
    std::string s;
    for (const std::string& c : calls) s += c + "\n";
    return s;
}

}  // namespace bral_test
