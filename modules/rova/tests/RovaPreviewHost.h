#pragma once
// What the host does around the cross-section preview, for the tests that
// work it: a host window, the module's commands as the host sends them, and
// a position saved in a folder of its own whose calculation routine is this
// process's.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "RovaSketchFixture.h"
#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "TempDir.h"
#include "frame/CProgDB.h"
#include "frame/InterfaceCallDoc.h"
#include "rova/CRovaDlg.h"
#include "rova/CRovaPreviewDlg.h"
#include "rovacalc/RovaEntry.h"
#include "rova/RovaInterface.h"
#include "rova/RovaSectionOutline.h"
#include "win/CWnd.h"
#include "winsys/module.h"

namespace rova_test {

using Params = std::vector<std::pair<const char*, std::int64_t>>;

inline std::int64_t Call(const char* action, const Params& params) {
    const QVDOMHANDLE doc = CreateInterfaceDoc(action, 1);
    for (const auto& [type, value] : params) AddInterfaceParam(doc, type, value);
    const std::int64_t result = RovaInterface(doc);
    QVDOM_CloseDoc(doc);
    return result;
}

template <class T>
std::int64_t Value(T* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p));
}

template <class T>
T* FromValue(std::int64_t v) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(v));
}

// The cross-section calculation as the host runs it for this process.
inline std::int64_t CalculateHere(std::int64_t doc, int withOutput) { return RovaCalcFunc(doc, withOutput); }

// The module's program record as its program file gives it (read only where
// the module library is installed), its routine this process's calculation.
inline void CalculateInThisProcess() {
    win::RegisterHostRoutine(reinterpret_cast<const void*>(&CalculateHere));
    CProgInfo info;
    info.progVersion = 7.10;
    if (const CProgInfo* known = g_ProgDB.GetProgram("ROVA", "B1")) info = *known;
    info.shortProgName = "ROVA";
    info.shortModuleName = "B1";
    info.calcDLLName = "Kostra2005.exe";
    char address[32];
    std::snprintf(address, sizeof address, "%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&CalculateHere)));
    info.calcProcName = address;
    g_ProgDB.AddProgram("ROVA", "B1", info);
}

// A circle of 40 cm with every dimension entered and a bar at the start of
// each edge of its outline.
inline void FilledCircle(CRovaData& circle) {
    Circle(circle, 40);
    circle.rec.ein.m_Namen = {""};
    RovaSectionOutline outline;
    BuildSectionOutline(circle, outline, false);
    circle.rec.ein.m_Punkte.clear();
    for (std::size_t i = 0; i < outline.y.size(); ++i) circle.rec.ein.m_Punkte.push_back({outline.y[i], outline.z[i]});
    PlaceEdgeBars(circle);
}

// The host's side: "CreateInputDlg", "CreatePreviewDlg" and "SetData" on a
// host window; closing destroys and deletes what the module handed over.
class PreviewHost {
public:
    ~PreviewHost() { Close(); }

    bool Open(CWnd& host, CRovaData& position) {
        m_main = FromValue<CRovaDlg>(Call("CreateInputDlg", {{"CWnd*", Value(&host)}}));
        if (!m_main) return false;
        m_preview = FromValue<CRovaPreviewDlg>(Call(
            "CreatePreviewDlg", {{"CWnd*", Value(&host)}, {"CWnd*", Value(static_cast<CWnd*>(m_main))}, {"BOOL", 0}}));
        if (!m_preview) return false;
        m_doc = MakeDocument(position, m_dir.file("Pos 1.qvx"));
        if (!m_doc) return false;
        Call("SetData", {{"CWnd*", Value(static_cast<CWnd*>(m_main))}, {"int", m_doc}});
        return true;
    }
    void Close() {
        if (m_preview) {
            m_preview->DestroyWindow();
            delete m_preview;
            m_preview = nullptr;
        }
        if (m_main) {
            m_main->DestroyWindow();
            delete m_main;
            m_main = nullptr;
        }
        if (m_doc) QVDOM_CloseDoc(m_doc);
        m_doc = 0;
    }

    kostra::testing::TempDir m_dir;
    CRovaDlg* m_main = nullptr;
    CRovaPreviewDlg* m_preview = nullptr;
    QVDOMHANDLE m_doc = 0;
};

// The client pixel of a 2D view at a section point.
inline CPoint PixelOf(CQuorvis2D& view, double y, double z) {
    const draw::Point p = view.GetControl()->View().ToScreen({y, z});
    return CPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

}  // namespace rova_test
