/*
 * Draws captions, context menus and result diagrams on the 2D and 3D canvases, and saves sketches
 * as picture files for the output document. The menu calls turn option flags into items whose ids
 * come from two fixed tables, with check marks read from the display settings. The diagram calls
 * read an item's flat data array as entries of a position followed by its values, and map values
 * so that the largest lies at the item's offset. DrawDiagram2D writes marks and text height back
 * into the item, and DrawOnMember reads the same two fields. The drawing and menu calls return at
 * once for a null canvas.
 */
#include "dialogkit/CBaseDataGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "geometry/Angles.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "helpers/SmallMaths.h"
#include "helpers/TextFunctions.h"
#include "lingora/lingora.h"
#include "winsys/paths.h"

namespace {

// The German text itself is the lookup key, so changing one character of a caller's literal also
// changes what is looked up.
std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "BaseData", german);
}

void showCaption(graph2d::Canvas* graph, const char* german) {
    if (!graph) return;
    graph->Clear();
    graph->SetPen(0, 0, 3, FALSE);
    graph->SetCaption(translate(german), 5, 15);
    graph->Refresh();
    // The caption is blanked after Refresh with no second Refresh, so the text belongs to this one
    // display. ShowNoSketchMessage leaves this step out to keep its note.
    graph->SetCaption(" ", 5, 15);
}

// format holds "%.*lf" and may hold one "%s" after it.
std::string printf1(const char* format, int digits, double value, const std::string& unit = std::string()) {
    // snprintf cuts the text at 127 characters, so a long unit is shortened and cannot overrun the
    // buffer. A format without "%s" just ignores the unit argument.
    char buf[128];
    std::snprintf(buf, sizeof buf, format, digits, value, unit.c_str());
    return buf;
}

// The option ids of flags 3 to 14 and their texts.
struct MenuOption {
    const char* text;
    int id;
};
// Row k belongs to flags[k + 2], because the first two flags stand for dimensions and font size. A
// row inserted here shifts the pairing of the rows after it, so SketchOptionFlags and the loop
// bounds in appendSketchItems must change with it.
const MenuOption kOptions[] = {
    {"Köcherloch sichtbar", 70},
    {"Grundwasser skizzieren", 80},
    {"Schichten einfärben", 90},
    {"Lasten einzeichnen", 100},
    {"Horizontale Lasten einzeichnen", 110},
    {"Vertikale Lasten einzeichnen", 120},
    {"Zusatzlasten einzeichnen", 130},
    {"Auflager einzeichnen", 140},
    {"Skizze in Ausgabedokument übernehmen", 150},
    {"Erdreich skizzieren", 160},
    {"Querschnittsverstärkung einzeichnen", 170},
    {"Fundament transparent zeichnen", 180},
};

// Row i pairs with ResultOptionFlags::flags[i] and has the id 1030 + i; AppendResultOptions2D
// relies on this order.
const MenuOption kResultOptions[19] = {
    {"Geometriegrafik in Ergebnisdokument übernehmen", 1030},
    {"Bodenbemessungsgrafik in Ergebnisdokument übernehmen", 1031},
    {"Bewehrungsgrafik in Ergebnisdokument übernehmen", 1032},
    {"Stützengrafik in Ergebnisdokument übernehmen", 1033},
    {"Gebrauchstauglichkeitsgrafik in Ergebnisdokument übernehmen", 1034},
    {"Standsicherheitgrafik in Ergebnisdokument übernehmen", 1035},
    {"Bemessungsgrafik in Ergebnisdokument übernehmen", 1036},
    {"Grafik für Spannung (Kopf) in Ergebnisdokument übernehmen", 1037},
    {"Grafik für Spannung (Fuß) in Ergebnisdokument übernehmen", 1038},
    {"Grafik für Spannung (Mitte) in Ergebnisdokument übernehmen", 1039},
    {"Grafik für Schub (Kopf) in Ergebnisdokument übernehmen", 1040},
    {"Grafik für Schub (Fuß) in Ergebnisdokument übernehmen", 1041},
    {"Grafik für Schub (Mitte) in Ergebnisdokument übernehmen", 1042},
    {"Grafik für Druck (Kopf) in Ergebnisdokument übernehmen", 1043},
    {"Grafik für Druck (Fuß) in Ergebnisdokument übernehmen", 1044},
    {"Grafik für Druck (Mitte) in Ergebnisdokument übernehmen", 1045},
    {"Grafik für Druck (Zusatz) in Ergebnisdokument übernehmen", 1046},
    {"Normalkraftgrafik in Ergebnisdokument übernehmen", 1047},
    {"Auflastgrafik in Ergebnisdokument übernehmen", 1048},
};

// Adds the sketch items through the control's menu call; the same list for 2D and 3D.
template <class Add>
void appendSketchItems(Add add, double fontScale, const SketchOptionFlags& f, auto flagOf) {
    if (f.flags[0]) add(translate("Bemaßung zeichnen"), 30, TRUE, flagOf(30));
    if (f.flags[1]) {
        // The scale is a factor shown in percent: 1.25 gives "Schriftgröße (125%)". The opening
        // bracket is part of the translated key, the closing one is not. The three items repeat
        // this title before a backslash.
        const std::string title = translate("Schriftgröße (") + FormatDouble(fontScale * 100.0, 0) + "%)";
        add(title + "\\" + translate("(+) erhöhen"), 40, TRUE, FALSE);
        add(title + "\\" + translate("zurücksetzen"), 50, TRUE, FALSE);
        add(title + "\\" + translate("(-) verringern"), 60, TRUE, FALSE);
        bool more = false;
        for (int i : {2, 3, 4, 5, 10, 11, 12, 13}) more = more || f.flags[i];
        // The separator is a disabled item, added when an option that is to follow the font items
        // is switched on, so that the menu does not end in a bare line.
        if (more) add("-------", 2048, FALSE, FALSE);
    }
    // Starts at 2 because flags 0 and 1 were handled above; flags[2] therefore takes kOptions[0]
    // with the id 70.
    for (int i = 2; i < 14; ++i)
        if (f.flags[i]) add(translate(kOptions[i - 2].text), kOptions[i - 2].id, TRUE, flagOf(kOptions[i - 2].id));
}

// Value ticks of an item: integers for items without decimals, round steps otherwise.
std::vector<double> valueTicks(const CBaseData::CResult& item) {
    std::vector<double> ticks;
    // With no ticks wanted the list stays empty, and DrawDiagram2D then draws neither grid lines
    // nor their labels.
    if (item.nTicks < 1) return ticks;
    if (item.nDigits < 1) {
        // One tick for each integer, whatever nTicks says beyond being positive. A range of 1.6 to
        // 4.7 starts at (long)2.1 = 2 and gives 2, 3 and 4.
        for (long v = static_cast<long>(item.minValue + 0.5); v <= static_cast<long>(item.maxValue); ++v)
            ticks.push_back(static_cast<double>(v));
        return ticks;
    }
    ComputeValueTicks(item.minValue, item.maxValue, item.nTicks, ticks);
    // Round steps can fall outside the item's range, where their lines would leave the diagram.
    // The tolerance of 1e-9 keeps a tick that misses a limit through rounding alone.
    ticks.erase(std::remove_if(ticks.begin(), ticks.end(),
                               [&](double t) { return t < item.minValue - 1e-9 || t > item.maxValue + 1e-9; }),
                ticks.end());
    return ticks;
}

// A COLORREF holds blue in its high byte and red in its low byte, so this is a light blue and the
// negative fill a light red.
constexpr COLORREF kPositiveFill = 0xFFDAB5;
constexpr COLORREF kNegativeFill = 0x5A5AFF;
constexpr COLORREF kGrey = 0xC0C0C0;

// The corners must be given in order round the outline; swapping two neighbours would make the
// polygon cross itself. The pen is left in the fill colour, so callers set it again before drawing
// lines.
void filledQuad(graph2d::Canvas* g, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                COLORREF fill) {
    const double xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3};
    g->SetPen(static_cast<LONG>(fill), 0, 0, FALSE);
    g->DrawPolygon(4, xs, ys);
}

}  // namespace

void ShowCalculatingMessage(graph2d::Canvas* graph) { showCaption(graph, "Position wird gerechnet... einen Moment bitte..."); }

void ShowNoResultsMessage(graph2d::Canvas* graph) { showCaption(graph, "Es liegen keine Rechenergebnisse vor..."); }

void ShowNoSketchMessage(graph2d::Canvas* graph) {
    if (!graph) return;
    // The note stays on the view until the next sketch sets its own title.
    graph->Clear();
    graph->SetPen(0, 0, 3, FALSE);
    graph->SetCaption(translate("Für diese Auswahl gibt es keine Ergebnisskizze."), 5, 15);
    graph->Refresh();
}

// The colour and filled flag passed in are the element's normal look, not the highlight's. They
// are remembered and put back by the next call, so a caller must pass what the element had before.
void CBaseData::HighlightGraphElement(graph2d::Canvas* graph, int object, bool filled, COLORREF color) {
    if (!graph) return;
    // The old element is restored before the new one is marked. In the other order, highlighting
    // the same element twice would end with its normal look. Object 0 only restores.
    if (m_nHighlightId)
        graph->SetObjectStyle(m_nHighlightId, static_cast<LONG>(m_highlightColor), 0, m_bHighlightFilled ? 0 : 3);
    if (object) {
        graph->SetObjectStyle(object, 0x4040C0, 1, filled ? 0 : 3);
        m_nHighlightId = object;
        m_bHighlightFilled = filled;
        m_highlightColor = color;
    }
}

void AppendSketchOptions2D(graph2d::Canvas* graph, const SketchDisplaySettings& settings, const SketchOptionFlags& flags) {
    if (!graph) return;
    appendSketchItems([graph](const std::string& t, int id, BOOL en, BOOL ck) { graph->AddMenuItem(t, id, en, ck); },
                      settings.fontScale2D, flags, [&settings](int id) { return settings.Flag2D(id) ? TRUE : FALSE; });
}

void AppendSketchOptions3D(graph3d::Canvas* graph, const SketchDisplaySettings& settings, const SketchOptionFlags& flags) {
    if (!graph) return;
    // The two perspective items and the separator are added whatever the flags say; the flags
    // govern just the list shared with 2D.
    graph->AddMenuItem(translate("Perspektive merken"), 10, TRUE, FALSE);
    graph->AddMenuItem(translate("Perspektive wiederherstellen"), 20, TRUE, FALSE);
    graph->AddMenuItem("-------", 2048, FALSE, FALSE);
    appendSketchItems([graph](const std::string& t, int id, BOOL en, BOOL ck) { graph->AddMenuItem(t, id, en, ck); },
                      settings.fontScale3D, flags, [&settings](int id) { return settings.Flag3D(id) ? TRUE : FALSE; });
}

void AppendResultOptions2D(graph2d::Canvas* graph, const SketchDisplaySettings& settings, const SketchOptionFlags& flags,
                           const ResultOptionFlags& results) {
    if (!graph) return;
    AppendSketchOptions2D(graph, settings, flags);
    for (int i = 0; i < 19; ++i)
        if (results.flags[i])
            graph->AddMenuItem(translate(kResultOptions[i].text), kResultOptions[i].id, TRUE,
                               settings.ResultGraphic(kResultOptions[i].id) ? TRUE : FALSE);
}

// The picture takes the output document's name without its extension, then
// "2D.emf" or "3D.bmp": "konsole.alt.rtf" gives "konsole.alt2D.emf", never
// the "konsole2D.emf" of the position "konsole.qvx" beside it.
static std::string pictureName(const std::string& outputFile, const char* tail) {
    std::string name = outputFile;
    const std::size_t cut = name.find_last_of("\\/");
    if (cut != std::string::npos) name = name.substr(cut + 1);
    // The folder is cut off first, so a dot in a folder name is not taken for the extension. A
    // name without a dot is kept whole, since rfind then gives npos: "konsole" becomes
    // "konsole2D.emf".
    return name.substr(0, name.rfind('.')) + tail;
}

// The picture's place: beside the position, where the calculation document
// looks for it, whatever the working folder; the bare name for a position
// without a file.
static std::string picturePath(const std::string& outputFile, const std::string& name) {
    const std::string native = win::ToNativePath(outputFile);
    const std::size_t cut = native.find_last_of('/');
    return cut == std::string::npos ? name : native.substr(0, cut + 1) + name;
}

std::string CBaseData::PictureName(const char* tail) const { return pictureName(GetOutputFileName(), tail); }

std::string CBaseData::Save2DPicture(graph2d::Canvas* graph, int flag) {
    // An empty name tells the caller that no picture was asked for, and nothing is drawn or
    // written.
    if (!flag) return {};
    const std::string output = GetOutputFileName();
    const std::string name = pictureName(output, "2D.emf");
    const std::string path = picturePath(output, name);
    // When the picture may not be written, the sketch is not redrawn either, but the name is still
    // returned. A name returned is therefore no proof that a file was written.
    if (!MayWriteReportPicture(path)) return name;
    // The sketch is drawn just before the save, so the metafile takes the canvas as this call
    // leaves it. The 0 asks for no particular highlight here; it is simply passed on to Draw2D.
    Draw2D(0);
    if (graph) WriteSketchPicture(path, [graph](const std::string& p) { graph->SaveMetafile(p); });
    return name;
}

std::string CBaseData::Save3DPicture(graph3d::Canvas* graph, int flag) {
    if (!flag) return {};
    const std::string output = GetOutputFileName();
    const std::string name = pictureName(output, "3D.bmp");
    const std::string path = picturePath(output, name);
    if (!MayWriteReportPicture(path)) return name;
    Draw3D(0);
    // The same steps as in Save2DPicture, but the 3D canvas saves a bitmap, which is why the tail
    // ends in ".bmp".
    if (graph) WriteSketchPicture(path, [graph](const std::string& p) { graph->SaveBitmap(p); });
    return name;
}

void DrawResultArrow(graph2d::Canvas* graph, double x, double y, double length, int kind, double angleDeg) {
    if (!graph || kind == 0) return;
    const double a = DegToRad(angleDeg);
    // The vector points back from (x, y) against the arrow's direction. With 90 degrees and a
    // length of 2 it is about (0, -2).
    const double dx = -std::cos(a) * length, dy = -std::sin(a) * length;
    const double position = kind == 1 ? 0 : kind == 2 ? -1 : 1;
    graph->SetPen(0x4040C0, 0, 0, FALSE);
    graph->DrawArrowVector(x, y, dx, dy, -1, position, 0, TRUE);
    // The same arrow is drawn a second time in black with the pen style used for outlines, over
    // the coloured one.
    graph->SetPen(0, 0, 3, FALSE);
    graph->DrawArrowVector(x, y, dx, dy, -1, position, 0, TRUE);
}

// Types 0 and 2 are drawn as areas between neighbouring entries, type 3 as one bar per entry.
// Another type gets no curve, but still the marks, ticks, zero line and title its fields ask for.
void DrawDiagram2D(graph2d::Canvas* graph, CBaseData::CResult& item) {
    if (!graph) return;
    // An entry is a position followed by its values. Type 0 reads one value, types 2 and 3 read
    // two, so ValuesPerEntry must give at least 2 or 3 to match.
    const std::size_t per = static_cast<std::size_t>(item.ValuesPerEntry());
    const std::size_t n = item.data.size() / per;
    if (n == 0) return;
    const std::vector<double> ticks = valueTicks(item);
    // Entries flagged in poi replace the item's marks with their positions. Without poi the marks
    // already in the item are kept.
    if (!item.poi.empty()) {
        item.marks.clear();
        for (std::size_t i = 0; i < item.poi.size() && i < n; ++i)
            if (item.poi[i]) item.marks.push_back(item.data[i * per]);
    }
    // Drawn ordinate of a value.
    auto Y = [&item](double v) { return (item.maxValue - v) * item.scale + item.offset; };
    const double first = item.data[0], last = item.data[(n - 1) * per];
    // The base line of the area is zero if the range holds it, otherwise the limit nearest to
    // zero, so the fill stays inside the diagram. A range of 2 to 5 fills from 2, one of -5 to -2
    // from -2.
    const double base = item.minValue > 0 ? item.minValue : item.maxValue < 0 ? item.maxValue : 0.0;
    // Text scales with the diagram's width unless fixed: a span of 9.6 gives 0.2. The height is
    // stored in the item and so outlives this call.
    if (!item.bFixedTextHeight) item.textHeight = static_cast<float>((last - first) / 48.0);
    const double th = item.textHeight;

    if (item.type == 0 || item.type == 2) {
        // Writing i + 1 < n rather than i < n - 1 also suits a single entry, which has no segment
        // to draw. The fill colour follows the mean of both ends: -1 and 3 give 1, so the whole
        // segment counts as positive.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const double x0 = item.data[i * per], x1 = item.data[(i + 1) * per];
            const double a0 = item.data[i * per + 1], a1 = item.data[(i + 1) * per + 1];
            if (item.type == 0) {
                filledQuad(graph, x0, Y(base), x0, Y(a0), x1, Y(a1), x1, Y(base),
                           (a0 + a1) / 2 > 0 ? kPositiveFill : kNegativeFill);
                graph->SetPen(0, 0, 3, FALSE);
                graph->DrawLine(x0, Y(a0), x1, Y(a1));
            } else {
                // Type 2 fills the band between its two values, so the base line plays no part and
                // one colour serves for both signs.
                const double b0 = item.data[i * per + 2], b1 = item.data[(i + 1) * per + 2];
                filledQuad(graph, x0, Y(a0), x1, Y(a1), x1, Y(b1), x0, Y(b0), kPositiveFill);
                graph->SetPen(0, 0, 3, FALSE);
                graph->DrawLine(x0, Y(a0), x1, Y(a1));
                graph->DrawLine(x0, Y(b0), x1, Y(b1));
            }
        }
    } else if (item.type == 3) {
        // This is half the bar's width, so a bar takes a fortieth of the span between first and
        // last entry.
        const double w = (last - first) / 80.0, labelHeight = (last - first) / 50.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double x = item.data[i * per], vmax = item.data[i * per + 1], vmin = item.data[i * per + 2];
            if (std::fabs(vmax) <= 1e-4 && std::fabs(vmin) <= 1e-4) continue;
            // The bar is split at zero so that each sign gets its colour. Values of 5 and -3 fill
            // 0 to 5 and 0 to -3; values of 5 and 2 fill just 2 to 5, as max(2, 0) is 2.
            if (vmax > 0) filledQuad(graph, x - w, Y(std::max(vmin, 0.0)), x - w, Y(vmax), x + w, Y(vmax), x + w,
                                     Y(std::max(vmin, 0.0)), kPositiveFill);
            if (vmin < 0) filledQuad(graph, x - w, Y(std::min(vmax, 0.0)), x - w, Y(vmin), x + w, Y(vmin), x + w,
                                     Y(std::min(vmax, 0.0)), kNegativeFill);
            graph->SetPen(0, 0, 3, FALSE);
            graph->DrawRectangle(x - w, Y(vmax), x + w, Y(vmin));
            // Two values that agree within 1e-4 get one label, as Max and Min texts would lie on
            // top of each other.
            if (std::fabs(vmax - vmin) <= 1e-4) {
                graph->DrawText(x, Y(vmax), 0, labelHeight, printf1("%.*lf %s", item.nDigits, vmax, item.unit));
            } else {
                graph->DrawText(x, Y(vmax), 0, labelHeight, printf1("Max=%.*lf %s", item.nDigits, vmax, item.unit));
                graph->DrawText(x, Y(vmin), 0, labelHeight, printf1("Min=%.*lf %s", item.nDigits, vmin, item.unit));
            }
        }
    }

    graph->SetPen(static_cast<LONG>(kGrey), 0, 3, FALSE);
    for (float m : item.marks) graph->DrawLine(m, Y(item.minValue), m, Y(item.maxValue));
    for (double t : ticks) {
        // The pen must be set again in each pass, because the label of the pass before switched it
        // to black. With bAbsolut just the label loses its sign; the line stays at the signed
        // value.
        graph->SetPen(static_cast<LONG>(kGrey), 0, 3, FALSE);
        graph->DrawLine(first, Y(t), last, Y(t));
        graph->SetPen(0, 0, 3, FALSE);
        graph->DrawText(first - th, Y(t), 0, th, printf1("%.*lf", item.nDigits, item.bAbsolut ? std::fabs(t) : t));
    }
    // Drawn after the grey ticks so that the black zero line covers a grey one at the same place.
    if (item.minValue <= 0 && item.maxValue >= 0) {
        graph->SetPen(0, 0, 3, FALSE);
        graph->DrawLine(first, Y(0), last, Y(0));
    }
    if (item.poi.empty() && (item.type == 0 || item.type == 2)) {
        graph->SetPen(0, 0, 3, FALSE);
        const double lo = item.bAbsolut ? std::fabs(item.minValue) : item.minValue;
        const double hi = item.bAbsolut ? std::fabs(item.maxValue) : item.maxValue;
        graph->DrawText(item.minPos, Y(item.minValue), 0, th, printf1("%.*lf %s", item.nDigits, lo, item.unit));
        graph->DrawText(item.maxPos, Y(item.maxValue), 0, th, printf1("%.*lf %s", item.nDigits, hi, item.unit));
    }
    if (item.bShowTitle) {
        const std::string title = item.unit.empty() ? item.title : item.title + " (" + item.unit + ")";
        // The title stands two text heights outside the diagram and the mark labels one, on the
        // same side, which keeps them in separate rows.
        const double ty = item.bLabelsBelow ? Y(item.minValue) + 2 * th : Y(item.maxValue) - 2 * th;
        graph->DrawText(item.bTitleVariant ? last : first, ty, 0, th, title);
        for (float m : item.marks)
            graph->DrawText(m, item.bLabelsBelow ? Y(item.minValue) + th : Y(item.maxValue) - th,
                            item.textAngle + 90, th, printf1("%.*lf", item.nDigits, m));
    }
}

void DrawDiagram3D(graph3d::Canvas* graph, const CBaseData::CResult& item) {
    if (!graph || item.type != 0) return;
    const float origin[3] = {0, 0, 0}, ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
    // Origin and unit axes are set first, so the points below are plain coordinates in the plane z
    // = 0.
    graph->SetCoordinateSystem(origin, ex, ey, ez, FALSE);
    const std::size_t n = item.data.size() / 2;
    auto Y = [&item](double v) { return static_cast<float>((item.maxValue - v) * item.scale + item.offset); };
    const double base = item.minValue > 0 ? item.minValue : item.maxValue < 0 ? item.maxValue : 0.0;
    // Two values per entry are assumed, which the type check above stands for. Empty data gives n
    // = 0, and the loop does not run.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float x0 = item.data[2 * i], x1 = item.data[2 * i + 2];
        const float v0 = item.data[2 * i + 1], v1 = item.data[2 * i + 3];
        const float quad[12] = {x0, Y(base), 0, x0, Y(v0), 0, x1, Y(v1), 0, x1, Y(base), 0};
        graph->SetColor((v0 + v1) / 2 > 0 ? 0xFF0000 : 0x0000FF, FALSE, "Arial", 10, 1.0f);
        graph->DrawPolygon(4, quad, TRUE);
        const float line[6] = {x0, Y(v0), 0, x1, Y(v1), 0};
        graph->SetColor(0, FALSE, "Arial", 10, 1.0f);
        graph->DrawPolyline(2, line);
    }
}

void DrawOnMember(graph2d::Canvas* graph, CBaseData::CResult& item, int withLabels, int withArrows) {
    if (!graph || item.type != 0) return;
    const std::size_t n = item.data.size() / 2;
    if (n == 0) return;
    // The member axis from start to end, turned by its angle about the origin.
    const double c = std::cos(item.memberAngle), s = std::sin(item.memberAngle);
    const double length = std::fabs(item.memberEnd - item.memberStart);
    // The stored text height counts as a minimum, so labels on a long member grow with its length:
    // 96 gives at least 2.
    const double th = std::max<double>(length / 48.0, item.textHeight);
    auto point = [&](double along, double value, double& x, double& y) {
        // The value becomes an offset at right angles to the axis. At angle 0 it is added to y; at
        // a quarter turn it is subtracted from x, while the position along the member moves y.
        const double off = (item.maxValue - value) * item.scale + item.offset;
        x = item.originX + c * (along - item.memberStart) - s * off;
        y = item.originY + s * (along - item.memberStart) + c * off;
    };
    const double base = item.minValue > 0 ? item.minValue : item.maxValue < 0 ? item.maxValue : 0.0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        double xa, ya, xb, yb, xc, yc, xd, yd;
        point(item.data[2 * i], base, xa, ya);
        point(item.data[2 * i], item.data[2 * i + 1], xb, yb);
        point(item.data[2 * i + 2], item.data[2 * i + 3], xc, yc);
        point(item.data[2 * i + 2], base, xd, yd);
        filledQuad(graph, xa, ya, xb, yb, xc, yc, xd, yd,
                   (item.data[2 * i + 1] + item.data[2 * i + 3]) / 2 > 0 ? kPositiveFill : kNegativeFill);
        graph->SetPen(0, 0, 3, FALSE);
        graph->DrawLine(xb, yb, xc, yc);
        // The arrow ends on the base line at the segment's start and is as long as the distance
        // from there to the curve. Values within 1e-4 of zero get none.
        if (withArrows && std::fabs(item.data[2 * i + 1]) > 1e-4)
            DrawResultArrow(graph, xa, ya, std::hypot(xb - xa, yb - ya), 1, item.memberAngle * kRadToDeg + 90);
    }
    if (!withLabels) return;
    double x, y;
    point(item.minPos, item.minValue, x, y);
    // The digits are fixed at 3 for the extremes and 2 for the marks; nDigits is not used on
    // members.
    graph->DrawText(x, y, 0, th, printf1("%.*lf %s", 3, item.minValue, item.unit));
    point(item.maxPos, item.maxValue, x, y);
    graph->DrawText(x, y, 0, th, printf1("%.*lf %s", 3, item.maxValue, item.unit));
    for (float m : item.marks) {
        point(m, base, x, y);
        graph->DrawText(x, y, item.textAngle + 90, th, printf1("%.*lf", 2, m));
    }
}
