// The report's pictures: the section of design record 0, and the stress and
// strain diagrams of one check side by side, drawn by the kernel into an
// enhanced metafile that the report then inserts.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/KernelDraw.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaChecks.h"
#include "rovacalc/RovaReport.h"
#include "winsys/CMetaFileDC.h"
#include "winsys/paths.h"

namespace {

// The section's longer side is drawn this long (picture units), with this
// margin around it; a diagram's panel is 0.75 of it.
constexpr double kLangeSeite = 330.0;
constexpr int kRand = 100;
constexpr double kDiagrammAnteil = 0.75;
// Margins the kernel draws with: the section sketch, the diagrams.
constexpr int kRandQuerschnitt = 50;
constexpr int kRandDiagramm = 40;
// Stress diagram with the tension zone shaded.
constexpr int kSpannungenZugzone = 2;
constexpr double kMaxAusdehnung = 1.0e10;

// The section's extent in cm: the bounding box of design record 0's outline,
// in plate mode the width and height of the section record.
bool Ausdehnung(const RovaInput& d, double& breite, double& hoehe) {
    if (d.m_Flaebem != 0) {
        breite = std::clamp(g_RovaQuerschnitt.werte[0], -kMaxAusdehnung, kMaxAusdehnung);
        hoehe = std::clamp(g_RovaQuerschnitt.werte[1], -kMaxAusdehnung, kMaxAusdehnung);
    } else {
        const CSPANNBETONBEMESSUNG& rec = g_RovaBemessung[0];
        const int n = std::min(rec.m_NeckF, CSPANNBETONBEMESSUNG::kMaxUmriss);
        if (n < 2) return false;
        const auto [ymin, ymax] = std::minmax_element(rec.m_YquerF, rec.m_YquerF + n);
        const auto [zmin, zmax] = std::minmax_element(rec.m_ZquerF, rec.m_ZquerF + n);
        breite = std::clamp(*ymax - *ymin, -kMaxAusdehnung, kMaxAusdehnung);
        hoehe = std::clamp(*zmax - *zmin, -kMaxAusdehnung, kMaxAusdehnung);
    }
    breite = std::fabs(breite), hoehe = std::fabs(hoehe);
    return breite > 0.0 || hoehe > 0.0;
}

}  // namespace

RECT RovaReportPictureExtent(int mode) {
    if (mode == kRovaBildDiagramme) {
        const int panel = static_cast<int>(std::lround(kDiagrammAnteil * kLangeSeite));
        return RECT{0, 0, 2 * panel, panel};
    }
    // Square, so that the picture keeps its proportions at its square size in
    // the report; the section is centred in it with its longer side 330 long.
    const int seite = static_cast<int>(kLangeSeite) + kRand;
    return RECT{0, 0, seite, seite};
}

bool RovaDrawReportPicture(const RovaInput& d, HDC hdc, int mode, int record) {
    double breite = 0.0, hoehe = 0.0;
    if (!Ausdehnung(d, breite, hoehe)) return false;
    const RECT r = RovaReportPictureExtent(mode);
    if (mode == kRovaBildDiagramme) {
        if (record < 0 || record >= kRovaBemessungen) return false;
        CSPANNBETONBEMESSUNG& rec = g_RovaBemessung[record];
        if (rec.m_GrafikN <= 0) return false;  // the check stored no section
        const int panel = r.bottom;
        DrawEndPixels(hdc, r.left, r.top, r.right, r.bottom);
        rec.GrafikSpannungen(hdc, RECT{0, 0, panel, panel}, 0, kSpannungenZugzone, kRandDiagramm, 0);
        rec.GrafikDehnungen(hdc, RECT{panel, 0, 2 * panel, panel}, 0, nullptr, kRandDiagramm, 0);
        return true;
    }
    if (g_RovaBemessung[0].m_NeckF < 2) return false;
    DrawEndPixels(hdc, r.left, r.top, r.right, r.bottom);
    g_RovaBemessung[0].ZeichneQuerschnitt(hdc, r, kRandQuerschnitt);
    return true;
}

bool RovaDrawReportPicture(const RovaInput& d, const std::string& file, int mode, int record) {
    CMetaFileDC metafile;
    if (!metafile.CreateEnhanced(nullptr, file.c_str(), nullptr, nullptr)) return false;
    const bool drawn = RovaDrawReportPicture(d, metafile.GetSafeHdc(), mode, record);
    const HENHMETAFILE closed = metafile.CloseEnhanced();
    if (closed) DeleteEnhMetaFile(closed);
    if (drawn && closed) return true;
    // Nothing half-written stays behind.
    std::error_code ec;
    std::filesystem::remove(win::ToNativePath(file), ec);
    return false;
}
