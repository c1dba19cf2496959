#include "pexa/CPexaData.h"

#include "dialogkit/DialogLinks.h"

#include <algorithm>

#include "frame/CRegSettings.h"
#include "frame/RecordBinder.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "kernel/DrawColors.h"
#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaCalcRun.h"
#include "pexacalc/PexaFields.h"
#include "win/CWnd.h"
#include "win/msgbox.h"

namespace {

// The live data objects of the library, so that a graph control that goes
// is forgotten by every data object naming it.
std::vector<CPexaData*>& lebende() {
    static std::vector<CPexaData*> objekte;
    return objekte;
}

// A graph control whose window is destroyed leaves every data object that
// names it: no later drawing may go into it.
void vergesseGrafik(HWND fenster) {
    for (CPexaData* d : lebende()) {
        PexaVorschau& v = d->m_vorschau;
        if (v.pGraph2D && v.pGraph2D->m_hWnd == fenster) v.pGraph2D = nullptr;
        if (v.pGraph3D && v.pGraph3D->m_hWnd == fenster) v.pGraph3D = nullptr;
    }
}

// The keys of "system" in the order written: the data object's own, then
// the record's (PexaFields.h; the slab type there is the one this object keeps).
using DB = RecordBinder<CPexaData>;
const DB kDataFields{
    DB::Number("len", &CPexaData::len),
    DB::Number("width", &CPexaData::width),
    DB::Int("Ausgabe_Eingabe", &CPexaData::Ausgabe_Eingabe),
    DB::Int("Ausgabe_Ergebnis", &CPexaData::Ausgabe_Ergebnis),
};

}  // namespace

void PexaShowMessage(const std::string& text) { AfxMessageBox(text, MB_OK); }

CPexaData::CPexaData() {
    m_progName = kProgName;
    m_moduleName = kModuleName;
    len = 0.0;
    width = 0.0;
    lebende().push_back(this);
    win::WatchWindowDestruction(vergesseGrafik);
    // A step of the calculation run outside a calculation (the sketch's
    // perimeters) tells what it has to say in the module's message box.
    PexaSetUnscopedTeller(PexaShowMessage);
    // The colours of the sketch's drawing routines.
    InitDrawColors();
}

CPexaData::~CPexaData() {
    // A preview that outlives its data object draws nothing more.
    if (m_pPreview) m_pPreview->ForgetData(this);
    auto& v = lebende();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // The library may be unloaded before the windows go.
    if (v.empty()) win::UnwatchWindowDestruction(vergesseGrafik);
}

void CPexaData::UpdateVariables() {
    CBaseData::UpdateVariables();
    m_record.BindParser(&m_parser);
    len.m_parser = &m_parser;
    width.m_parser = &m_parser;
}

CBaseData::CalcResult CPexaData::Calculate(BOOL bOutput, BOOL bRedraw) {
    CalcResult result = CBaseData::Calculate(bOutput, bRedraw);
    UpdateVariables();
    // The results stay in the record: finished as the frame reports it.
    result.checksPassed = 1;
    result.noResultElement = 0;
    result.cancelled = 0;
    return result;
}

void CPexaData::Reset() {
    CBaseData::Reset();
    m_readFaults.Clear();
    len = 0.0;
    width = 0.0;
    m_record.ein.Norm = kPexaDin1045_1;
    for (CDouble& p : m_record.ein.Pressung) p = 0.0;
    std::fill(std::begin(m_record.erg.RsX), std::end(m_record.erg.RsX), 0.0);
    std::fill(std::begin(m_record.erg.RsY), std::end(m_record.erg.RsY), 0.0);
    m_Typ = 0;
    m_record.ein.Typ = 0;
}

void CPexaData::ReadData(QVDOMHANDLE doc) {
    Reset();
    CBaseData::ReadData(doc);
    PexaCalcRecord& r = m_record;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    const QVDOMHANDLE system = m_readFaults.One(input, "system");
    if (root && input && system) {
        kDataFields.Read(system, *this);
        // Counts are taken as stored (the calculation refuses those beyond
        // the record); children are read only into the record's room.
        PexaReadSystem(system, r.ein);
        m_Typ = r.ein.Typ;
        // The template value of older builds stands for the German annex.
        if (r.ein.Norm == kPexaEcNaTemplate) r.ein.Norm = kPexaEc2De;
        noteReadFaults(system);
    } else if (root) {
        // A position without input is a new one: its slab is the one its
        // module is for. One whose input lacks the system is refused by
        // name: its design code, slab and loads would be the defaults'.
        m_Typ = r.ein.Typ = m_moduleName == kModuleBodenplatte ? 1 : 0;
        if (input) m_readFaults.MissingElement(input, "system");
        // A position with its header and no input is no new one: its slab
        // was calculated from the defaults ("Die Plattendicke 0.00 cm muss
        // größer als 0 sein").
        if (!input && QVDOM_FindFirstChild(root, "info")) m_readFaults.MissingElement(root, "input");
    }
    if (m_bIsTemplate) {
        // A new position takes the default design code of the settings.
        const std::string& norm = g_RegSettings.defaultNorm;
        if (norm == "DIN")
            r.ein.Norm = kPexaDin1045_1;
        else if (norm == "EC")
            r.ein.Norm = kPexaEc2;
        else if (norm == "SIA")
            r.ein.Norm = kPexaSia262;
        else if (norm == "ECNA")
            r.ein.Norm = kPexaEc2De;
    }
    adoptNorm();
    UpdateVariables();
}

void CPexaData::noteReadFaults(QVDOMHANDLE system) {
    const PexaCalcRecord& r = m_record;
    InputFaults& f = m_readFaults;
    f.Missing(system, {"Typ", "AnzAus", "AnzLf"});
    // An inner column has no edge; only stud rails have a diameter and a
    // pattern, the other kinds a bend-up angle; only a strengthened head its
    // dimensions.
    const bool innen = r.ein.Fall == kFallRechteckInnen || r.ein.Fall == kFallKreisInnen;
    const bool duebel = r.ein.IbTyp == 3;  // stud rails
    f.Missing(system, PexaSystemFields().Absent(system, [&](std::string_view key) {
        if (key == "Typ") return false;  // named above
        if (key == "Lage" || key == "Rb" || key == "Rd") return !innen;
        if (key == "Bdur" || key == "Bolbild") return duebel;
        if (key == "Sauf") return !duebel;
        if (key == "voute" || key.starts_with("Kopf")) return r.ein.Verstaerkung == 1;
        return true;
    }));
    // Every row a count counts, and no row beyond it: a row beyond the count
    // would be dropped on the next save, a count beyond the rows would add
    // rows of zeros.
    long oeffnungen = 0, lastfaelle = 0;
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(system, "Aussparung"); c; c = QVDOM_FindNextChild(c, "Aussparung")) {
        ++oeffnungen;
        f.Missing(c, PexaOpeningFields().Absent(c));
    }
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(system, "Belastung"); c; c = QVDOM_FindNextChild(c, "Belastung")) {
        ++lastfaelle;
        // The load case's text is its name, not a value.
        f.Missing(c, PexaLoadCaseFields().Absent(c, [](std::string_view key) { return key != "Lasttext"; }));
    }
    if (HoldsValue(system, "AnzAus")) f.CountDisagrees(system, "AnzAus", r.ein.AnzAus, "Aussparung", oeffnungen);
    if (HoldsValue(system, "AnzLf")) f.CountDisagrees(system, "AnzLf", r.ein.AnzLf, "Belastung", lastfaelle);
}

void CPexaData::adoptNorm() { m_norm = DocumentCode(m_record.ein.Norm); }

void CPexaData::WriteData(QVDOMHANDLE doc) {
    adoptNorm();
    const QVDOMHANDLE input = WriteFrame(doc, Input::AsItStands);
    if (!input) return;
    QVDOM_DeleteAllElements(input, "system");
    const QVDOMHANDLE s = QVDOM_AddChildElement(input, "system");
    PexaCalcRecord& r = m_record;
    r.ein.Typ = m_Typ;
    kDataFields.Write(s, *this);
    PexaWriteSystem(s, r.ein);
}

void CPexaData::Redraw(int flag) {
    UpdateColors();
    TakePagesBeforeDrawing(m_pMainDlg, m_exchangingPages);
    Draw2D(flag);
    Draw3D(flag);
}

PexaSketchSurfaces PexaPreviewSurfaces(const PexaVorschau& controls, HDC hdc) {
    PexaSketchSurfaces on;
    on.hdc = hdc;
    on.view2D = controls.pGraph2D;
    on.view3D = controls.pGraph3D;
    if (CQuorvis2D* view2D = controls.pGraph2D) on.setUp2D = [view2D](graph2d::Canvas&) { view2D->SetPickMode(0); };
    return on;
}

// Either operation draws the sketch on both of the preview's controls that are there.
void CPexaData::Draw2D(int) {
    if (m_vorschau.pGraph2D)
        DrawPunchingSketch(m_record.ein, m_record.erg, PexaPreviewSurfaces(m_vorschau), 0, 0, kSketchArea, kSketchArea,
                           kSketchMargin, kSketchWhole);
}

void CPexaData::Draw3D(int) {
    if (m_vorschau.pGraph3D)
        DrawPunchingSketch(m_record.ein, m_record.erg, PexaPreviewSurfaces(m_vorschau), 0, 0, kSketchArea, kSketchArea,
                           kSketchMargin, kSketchWhole);
}

bool CPexaData::CheckInput(std::vector<std::string>& messages, int) {
    std::vector<std::string> found = m_readFaults.Lines();
    const std::vector<std::string> bereich = PexaBereichsMeldungen(m_record.ein);
    found.insert(found.end(), bereich.begin(), bereich.end());
    messages.insert(messages.end(), found.begin(), found.end());
    return found.empty();
}

bool CPexaData::RecalculateUpToDateResults() {
    const QVDOMHANDLE stored = QVDOM_FindFirstChild(QVDOM_GetRootElement(m_hDoc), "result");
    if (!stored || QVDOM_GetIntWithDefault(stored, "abbruch", 0) != 0 || IsInputChanged()) return false;
    // This calculation only brings back the results of the one Berechnen
    // made, which told its findings then; the results page prints them, so
    // looking at it again says nothing a second time.
    const PexaCheckLogScope log([](const std::string&) {});
    UpdateVariables();
    return PexaCalculateRecord(m_record).outcome == CalcOutcome::Calculated;
}

