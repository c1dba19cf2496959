#pragma once
// What the sketch tests share: a record whose numbers are easy to follow by
// hand, and the three targets of the sketch (a recording device context and
// the two graph controls in a window) with their call logs.
#include <string>
#include <vector>

#include "draw/CDC.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaRecord.h"
#include "win/CWnd.h"

namespace pexa_sketch_test {

// A column 48 cm along x ("Dicke") by 36 cm along y ("Breite") in a slab of
// 26 cm with 3 cm to both layers: dm = 26 - 3 = 23 cm, so the preview's area
// of 250 with margin 10 shows 12 dm = 276 cm over 230 units, 1.2 cm per unit,
// and the column spans 40 x 30 units about the centre (125, 125). Edge
// distances Rb 24 and Rd 36 cm (20 and 30 units); a steep column head of
// KopfBreite 12, KopfDicke 24 and KopfHoehe 24 cm (DIN 1045-1: 1.5 x 24
// exceeds both overhangs, so dm stays 23 and 24 dm give 2.4 cm per unit).
void Basis(PexaCalcRecord& r, int fall = kFallRechteckInnen, DesignCode norm = kPexaDin1045_1);
void Kopf(PexaCalcRecord& r, bool voute = false);

class Targets {
public:
    Targets();
    // Names the two controls as the preview's (either may be left out): the
    // fixture's own, or a data object's.
    void Attach(bool with2D = true, bool with3D = true) { Attach(vorschau, with2D, with3D); }
    void Attach(PexaVorschau& controls, bool with2D = true, bool with3D = true);
    HDC Dc() { return m_dc.GetSafeHdc(); }
    // The device context and the controls named, as the preview hands them.
    PexaSketchSurfaces On(const PexaCalcRecord&) { return PexaPreviewSurfaces(vorschau, Dc()); }
    // Empties the three logs and the controls.
    void Clear();
    // The whole sketch in the preview's area (250, margin 10) or the report's (240, margin 5).
    void Draw(const PexaCalcRecord& r, int size = 250, int margin = 10, int centre = -1);

    std::string DcLog() const { return m_dc.GetRecording().Dump(); }
    const draw::Recording& DcPicture() const { return m_dc.GetRecording(); }
    const std::vector<std::string>& Calls2D() const;
    const std::vector<std::string>& Calls3D() const;
    static std::string Joined(const std::vector<std::string>& calls);
    // The three logs in one text, each under its heading.
    std::string AllLogs() const;
    // PNG and SVG of the three targets as <name>_dc, <name>_2d, <name>_3d in
    // the test's picture folder.
    void KeepPictures(const std::string& name, int size) const;

    CQuorvis2D view2D;
    CQuorvis3D view3D;
    PexaVorschau vorschau;  // the controls Attach() named

private:
    class CHost : public CWnd {};
    CHost m_host;
    CDC m_dc;
};

// How many calls begin with the text.
int Count(const std::vector<std::string>& calls, const std::string& prefix);
// How many lines of the text begin with the prefix.
int CountLines(const std::string& text, const std::string& prefix);
bool Has(const std::vector<std::string>& calls, const std::string& call);

}  // namespace pexa_sketch_test
