/*
 * Builds the input records and drawing targets the sketch tests share, and turns what was drawn
 * into text or pictures they can compare. A test fills a record with Basis, optionally adds Kopf,
 * names the controls through Attach and then draws. Basis resets the record, so it has to come
 * before Kopf and any change of single fields. The logs accumulate until Clear, which therefore
 * separates one drawing from the next.
 */
#include "PexaSketchSupport.h"

#include <algorithm>
#include <sstream>

#include "PictureFolder.h"
#include "draw/Pictures.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "kernel/DrawColors.h"
#include "pexacalc/PexaSketch.h"
#include "win/Screen.h"

namespace pexa_sketch_test {

void Basis(PexaCalcRecord& r, int fall, DesignCode norm) {
    r.Reset();
    r.ein.Norm = norm;
    r.ein.Fall = fall;
    r.ein.Plattendicke = 26.0;
    r.ein.cx = 3.0;
    r.ein.cy = 3.0;
    r.ein.Dicke = 48.0;
    // Circular cases get Breite equal to Dicke, so the radius is 24 cm in both directions.
    r.ein.Breite = fall >= kFallKreisInnen && fall <= kFallKreisEcke ? 48.0 : 36.0;
    r.ein.Rb = 24.0;
    r.ein.Rd = 36.0;
    r.ein.Asx = r.ein.Asy = 10.0;
}

void Kopf(PexaCalcRecord& r, bool voute) {
    r.ein.Verstaerkung = 1;
    r.ein.voute = voute ? 1 : 0;
    r.ein.KopfBreite = 12.0;
    r.ein.KopfDicke = 24.0;
    r.ein.KopfHoehe = 24.0;
}

Targets::Targets() {
    InitDrawColors();
    m_host.CreateWnd(nullptr, 0, CRect(0, 0, 640, 400), "", WS_VISIBLE);
    view2D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &m_host, 1);
    view3D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(310, 0, 610, 300), &m_host, 2);
    m_dc.CreateCompatibleDC(nullptr);
    Clear();
}

// Draw goes by the fixture's own vorschau, so attaching another object's controls does not
// redirect it.
void Targets::Attach(PexaVorschau& controls, bool with2D, bool with3D) {
    controls.pGraph2D = with2D ? &view2D : nullptr;
    controls.pGraph3D = with3D ? &view3D : nullptr;
}

void Targets::Clear() {
    // Profiles and objects of earlier drawings go too.
    view2D.GetControl()->Clear();
    view3D.GetControl()->Clear(TRUE, TRUE, TRUE);
    // The logs are emptied last because clearing a control is itself a logged call.
    view2D.GetControl()->ClearCalls();
    view3D.GetControl()->ClearCalls();
    m_dc.GetRecording().Clear();
}

void Targets::Draw(const PexaCalcRecord& r, int size, int margin, int centre) {
    DrawPunchingSketch(r.ein, r.erg, On(r), 0, 0, size, size, margin, centre);
}

const std::vector<std::string>& Targets::Calls2D() const { return view2D.GetControl()->Calls(); }
const std::vector<std::string>& Targets::Calls3D() const { return view3D.GetControl()->Calls(); }

std::string Targets::Joined(const std::vector<std::string>& calls) {
    std::string s;
    // The newline after the last call too lets a following heading start its own line.
    for (const std::string& c : calls) s += c + "\n";
    return s;
}

std::string Targets::AllLogs() const {
    return "--- device context\n" + DcLog() + "--- 2D control\n" + Joined(Calls2D()) + "--- 3D control\n" +
           Joined(Calls3D());
}

void Targets::KeepPictures(const std::string& name, int size) const {
    using kostra::testing::PicturePath;
    // A copy, so that resizing it for the picture leaves the fixture's recording unchanged.
    draw::Recording dc = m_dc.GetRecording();
    // Coordinates run from 0 to size inclusive: an area of 250 needs 251 pixels to show its far
    // edge.
    dc.SetSize(size + 1, size + 1);
    draw::WritePng(dc, PicturePath(name + "_dc.png"));
    draw::WriteSvg(dc, PicturePath(name + "_dc.svg"));
    // Lets pending paint messages run before the windows are captured.
    win::PumpMessages();
    win::WriteWindowPng(view2D.m_hWnd, PicturePath(name + "_2d.png"));
    win::WriteWindowSvg(view2D.m_hWnd, PicturePath(name + "_2d.svg"));
    win::WriteWindowPng(view3D.m_hWnd, PicturePath(name + "_3d.png"));
    win::WriteWindowSvg(view3D.m_hWnd, PicturePath(name + "_3d.svg"));
}

int Count(const std::vector<std::string>& calls, const std::string& prefix) {
    // rfind from position 0 can match only at the start; an empty prefix counts every call.
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

int CountLines(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) n += line.rfind(prefix, 0) == 0;
    return n;
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    // Compares the whole call, arguments included, unlike the prefix counts above.
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace pexa_sketch_test
