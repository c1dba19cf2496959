/*
 * Holds one slab or wall position and moves it between the document, the crack-width record and
 * the preview. ReadData starts from Reset, collects what is missing or contradictory instead of
 * stopping, and derives the values the file does not hold; CheckInput later turns those findings
 * into messages that refuse the position. The code and materials of "system" are the leading ones,
 * and the record's copies are set from them before checking and, unless a differing copy was read,
 * before writing. Formula numbers need the position's parser, so UpdateVariables runs before
 * anything is derived.
 */
#include "lito/CLitoData.h"

#include <cstdio>
#include <string>
#include <vector>

#include "dialogkit/DialogLinks.h"
#include "frame/CalcOutcome.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "lito/LitoPreviewDialog.h"
#include "litocalc/LitoDerivedValues.h"
#include "litocalc/LitoText.h"
#include "materials/CMateHandler.h"
#include "system/FormatText.h"
#include "lito/LitoEntry.h"

namespace {

// The attribute name of a remark line, counted from 0: index 2 gives "Anmerkung_2". Reading and
// writing both use it, so a change here makes remarks already stored unreadable.
std::string remarkKey(std::size_t index) {
    char key[32];
    std::snprintf(key, sizeof key, "Anmerkung_%zu", index);
    return key;
}

}  // namespace

CLitoData::CLitoData() {
    m_progName = kProgName;
    m_moduleName = kModuleName;
}

CLitoData::~CLitoData() {
    // A preview that outlives its data object draws nothing more.
    if (m_pPreviewDlg) m_pPreviewDlg->ForgetData(this);
}

// Sets only the parser pointers, not the numbers. It has to run again once numbers have been reset
// or read, and before they are evaluated.
void CLitoData::UpdateVariables() {
    CBaseData::UpdateVariables();
    for (CDouble* number : m_rissBem.FormulaNumbers()) number->m_parser = &m_parser;
}

void CLitoData::SetNewPositionDefaults() {
    // The values the system page derives, derived for the reset input.
    UpdateVariables();
    LitoDeriveCover(*this, m_parser);
    LitoDeriveFriction(*this, m_parser);
    LitoDeriveCrackWidth(*this, m_parser, false);
}

void CLitoData::Reset() {
    CBaseData::Reset();
    m_nNorm = DesignCode::Din1045_1;
    m_nBetonID = 3;
    m_nBiegeStahlID = 0;
    m_expositionsKlassen.Reset();
    m_anmerkungen.assign(kRemarkLines, std::string());
    m_rissBem.Reset();
    // -1 stands for "no differing copy", so a contradiction found in one position is not carried
    // into the next.
    m_rissNormRead = m_rissBetonRead = m_rissStahlRead = -1;
    m_readFaults.Clear();
    m_olderFileDefault.clear();
}

// Whatever the document lacks keeps its value from Reset, and the gap is noted in m_readFaults for
// CheckInput. A document without a root element therefore leaves a plain default position and
// notes no fault here.
void CLitoData::ReadData(QVDOMHANDLE doc) {
    Reset();
    CBaseData::ReadData(doc);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (root) {
        const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
        const QVDOMHANDLE system = m_readFaults.One(input, "system");
        const QVDOMHANDLE riss = m_readFaults.One(system, "Rissdaten");
        if (!input)
            m_readFaults.MissingElement(root, "input");
        else if (!system)
            m_readFaults.MissingElement(input, "system");
        else if (!riss)
            m_readFaults.MissingElement(system, "Rissdaten");
        // The exposure classes set the permissible crack width and the
        // cover: without them the requirement would leave the report and
        // every class be saved as "irrelevant".
        if (input && !m_readFaults.One(input, "expositionsKlassen"))
            m_readFaults.MissingElement(input, "expositionsKlassen");
        // All three levels are needed. If one is absent, code, materials and record stay at their
        // defaults, and the chain above has reported only the outermost gap: a missing "system"
        // does not also report "Rissdaten".
        if (input && system && riss) {
            const double version = QVDOM_GetDouble(root, "version");
            m_nNorm = StoredDesignCode(QVDOM_GetInt32(system, "Norm"));
            m_nBetonID = QVDOM_GetInt32(system, "BetonID");
            m_nBiegeStahlID = QVDOM_GetInt32(system, "BiegeStahlID");
            // Brings the header code in line with the number just read, before the exposure
            // classes are read with HeaderNorm().
            adoptNorm();
            m_expositionsKlassen.ReadDom(HeaderNorm(), input);
            m_rissBem.ReadInput(riss, version);
            // Copies that disagree with "system" are kept to be written back and refused.
            const int rissNorm = KernelCodeOf(m_rissBem.ein.Norm);
            // Both sides are compared as kernel numbers. With 1 in "system" and 2 in "Rissdaten"
            // the member becomes 2; with equal numbers, or no "Norm" attribute in "Rissdaten", it
            // stays -1. The two materials below follow the same rule.
            m_rissNormRead = QVDOM_HasAttr(riss, "Norm") && rissNorm != KernelCodeOf(m_nNorm) ? rissNorm : -1;
            m_rissBetonRead =
                QVDOM_HasAttr(riss, "BetonID") && m_rissBem.ein.BetonID != m_nBetonID ? m_rissBem.ein.BetonID : -1;
            m_rissStahlRead =
                QVDOM_HasAttr(riss, "StahlID") && m_rissBem.ein.StahlID != m_nBiegeStahlID ? m_rissBem.ein.StahlID : -1;
            m_readFaults.Missing(system, {"Norm", "BetonID", "BiegeStahlID"});
            m_readFaults.Missing(riss, m_rissBem.AbsentInput(riss, version));
            if (CRissBem::TimeFactorOfOlderFile(version))
                m_olderFileDefault =
                    FormatTextV(LitoTranslate("CLitoData",
                                              "Die Position der Version %.2lf speichert keinen Zeitpunkt der "
                                              "Rissbildung: es gilt die Vorgabe \"in den ersten 3-5 Tagen\", "
                                              "k{\\sub zt} = %.2lf."),
                                version, m_rissBem.ein.kzt.GetValue());
            // Screen, file and report show one value: what the position does
            // not hold is derived here, for the pages and the calculation alike.
            UpdateVariables();
            // Relies on the UpdateVariables call just before it, since the numbers read above have
            // to evaluate with this position's parser.
            LitoDeriveWhatIsNotStored(*this, m_parser, riss);
            // Remarks are taken only when the root has a single "input"; with a second one they
            // stay empty.
            if (!QVDOM_FindNextChild(input, "input"))
                for (std::size_t i = 0; i < m_anmerkungen.size(); ++i)
                    m_anmerkungen[i] = QVDOM_GetString(input, remarkKey(i));
        }
        // Results are read even when the input above was incomplete, because this step depends
        // only on the root.
        if (const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result")) m_rissBem.ReadResult(result);
    }
    // Repeated for the paths that skipped the block above, so that header code and parser links
    // also fit a position left at its defaults.
    adoptNorm();
    UpdateVariables();
}

// The header code is settled before the frame is written. If WriteFrame returns no input element,
// nothing further is written and the old "system" and "result" are not touched here.
void CLitoData::WriteData(QVDOMHANDLE doc) {
    adoptNorm();
    const QVDOMHANDLE input = WriteFrame(doc, Input::AsItStands);
    if (!input) return;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    for (std::size_t i = 0; i < m_anmerkungen.size(); ++i) QVDOM_SetString(input, remarkKey(i), m_anmerkungen[i]);
    m_expositionsKlassen.WriteDom(HeaderNorm(), input);

    // Every existing "system" is removed first, so the document ends up with exactly one.
    QVDOM_DeleteAllElements(input, "system");
    const QVDOMHANDLE system = QVDOM_AddChildElement(input, "system");
    QVDOM_SetInt(system, "Norm", KernelCodeOf(m_nNorm));
    QVDOM_SetInt(system, "BetonID", m_nBetonID);
    QVDOM_SetInt(system, "BiegeStahlID", m_nBiegeStahlID);
    const QVDOMHANDLE riss = QVDOM_AddChildElement(system, "Rissdaten");
    // The record copies the system's choice; a copy read that disagrees is
    // written back as the file had it while it stands.
    m_rissBem.ein.Norm = m_rissNormRead >= 0 ? StoredDesignCode(m_rissNormRead) : m_nNorm;
    // If the file had concrete 5 here and 3 in "system", 5 is written back and the contradiction
    // survives saving. After ChosenAnew(Stored::Beton) the member is -1 and both places receive
    // the system's number.
    m_rissBem.ein.BetonID = m_rissBetonRead >= 0 ? m_rissBetonRead : m_nBetonID;
    m_rissBem.ein.StahlID = m_rissStahlRead >= 0 ? m_rissStahlRead : m_nBiegeStahlID;
    m_rissBem.WriteInput(riss);

    // The verdict the calculation stored stays with the results written back.
    const std::vector<UnsatisfiedCheck> verdict = StoredUnsatisfiedChecks(root);
    QVDOM_DeleteAllElements(root, "result");
    m_rissBem.WriteResult(QVDOM_AddChildElement(root, "result"));
    StoreUnsatisfiedChecks(root, verdict);
}

// The index counts from 0 within the list for the current code. A code without a material norm,
// Stored::Norm, or an index below 0 or past the end gives an empty string.
std::string CLitoData::materialName(Stored which, int index) const {
    const std::string norm = LitoMaterialNorm(m_nNorm);
    std::vector<std::string> names;
    if (!norm.empty() && which == Stored::Beton) mateHandler.GetObjectNames("Beton", "Normalbeton", norm, names);
    if (!norm.empty() && which == Stored::Stahl) mateHandler.GetObjectNames("Stahl", "Betonstahl", norm, names);
    return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                                         : std::string();
}

std::vector<std::string> CLitoData::StoredCopiesMessages() const {
    std::vector<std::string> messages;
    // Gives the number with its name in brackets, or the number alone when the list has no such
    // entry, so a message can still be formed for an invalid index.
    auto named = [this](Stored which, int index) {
        const std::string name = materialName(which, index);
        return std::to_string(index) + (name.empty() ? std::string() : " (" + name + ")");
    };
    auto add = [&messages](const char* german, const std::string& inRecord, const std::string& inSystem) {
        messages.push_back(FormatText(LitoTranslate("CLitoData", german), {inRecord, inSystem}));
    };
    if (m_rissNormRead >= 0)
        add("Die Norm der Rissdaten \"Norm\" %s und die des Systems \"Norm\" %s stimmen nicht überein. "
            "Bitte die Norm auf der Seite Steuerwerte wählen.",
            std::to_string(m_rissNormRead), std::to_string(KernelCodeOf(m_nNorm)));
    if (m_rissBetonRead >= 0)
        add("Der Beton der Rissdaten \"BetonID\" %s und der des Systems \"BetonID\" %s stimmen nicht überein. "
            "Bitte den Beton auf der Seite System wählen.",
            named(Stored::Beton, m_rissBetonRead), named(Stored::Beton, m_nBetonID));
    if (m_rissStahlRead >= 0)
        add("Der Betonstahl der Rissdaten \"StahlID\" %s und der des Systems \"BiegeStahlID\" %s stimmen nicht "
            "überein. Bitte den Betonstahl auf der Seite System wählen.",
            named(Stored::Stahl, m_rissStahlRead), named(Stored::Stahl, m_nBiegeStahlID));
    return messages;
}

// Drops the differing copy read from the file. From then on StoredCopiesMessages is silent about
// this value and WriteData copies the one from "system".
void CLitoData::ChosenAnew(Stored which) {
    switch (which) {
        case Stored::Norm: m_rissNormRead = -1; break;
        case Stored::Beton: m_rissBetonRead = -1; break;
        case Stored::Stahl: m_rissStahlRead = -1; break;
    }
}

void CLitoData::adoptNorm() {
    // A code without a material list is named by the record's number.
    m_norm = IsKnown(HeaderNorm()) ? DocumentCode(m_nNorm)
                                   : DocumentCode::Unknown(std::to_string(KernelCodeOf(m_nNorm)));
}

// The pages are taken into the data before drawing; in the other order the sketches would show the
// values from before the last edit.
void CLitoData::Redraw(int flag) {
    UpdateColors();
    TakePagesBeforeDrawing(m_pMainDlg, m_exchangingPages);
    Draw2D(flag);
    Draw3D(flag);
}

void CLitoData::Draw2D(int) {
    CQuorvis2D* const sketch = m_pPreviewDlg ? m_pPreviewDlg->Sketch2D() : nullptr;
    if (!sketch) return;
    CQuorvis2D& v = *sketch;
    v.Clear();
    // 0 means slab and any other value means wall. Draw3D and CheckInput make the same
    // distinction, so the three have to change together.
    if (m_rissBem.ein.Bauteil == 0)
        DrawSlabSystem(&v, TRUE);
    else
        DrawWallSystem(&v, TRUE);
    v.SetViewWindow(0, 0, 0, 0);
    v.ShowAxes(TRUE, FALSE, "X", FALSE, "Z");
    v.Refresh();
}

void CLitoData::Draw3D(int) {
    CQuorvis3D* const sketch = m_pPreviewDlg ? m_pPreviewDlg->Sketch3D() : nullptr;
    if (!sketch) return;
    CQuorvis3D& v = *sketch;
    v.Clear(TRUE, TRUE, TRUE);
    v.SetBackground(0xFFFFFF);
    if (m_rissBem.ein.Bauteil == 0)
        DrawSlab3D(&v);
    else
        DrawWall3D(&v);
    v.Refresh();
}

// Appends to messages without clearing them; the return value depends only on the faults found in
// this call. It also changes the record, whose code and material copies are overwritten with those
// of "system". The contradiction is still reported, because it is kept in the members ReadData
// filled.
bool CLitoData::CheckInput(std::vector<std::string>& messages, int) {
    // The messages start with the reading faults, and an exposure fault is inserted directly after
    // them: with 2 reading faults and 3 range messages it lands at index 2, ahead of the ranges.
    std::vector<std::string> faults = m_readFaults.Lines();
    const std::vector<std::string> ranges = m_rissBem.RangeMessages();
    faults.insert(faults.end(), ranges.begin(), ranges.end());
    // A slab or wall too thin for its bars, or bars outside it, is no member.
    if (std::string outside = m_rissBem.BarsOutsideMessage(m_rissBem.ein.Bauteil == 0); !outside.empty())
        faults.push_back(std::move(outside));
    // An exposure class outside its list is neither reset nor calculated.
    if (std::string exposure = m_expositionsKlassen.ReadFaultMessage(); !exposure.empty())
        faults.insert(faults.begin() + static_cast<std::ptrdiff_t>(m_readFaults.Lines().size()), std::move(exposure));
    // A material outside its list and a damaged material database are
    // refused before anything is calculated, with the materials the
    // position names in "system".
    m_rissBem.ein.Norm = m_nNorm;
    m_rissBem.ein.BetonID = m_nBetonID;
    m_rissBem.ein.StahlID = m_nBiegeStahlID;
    const std::vector<std::string> choices = m_rissBem.MaterialIndexMessages(m_rissBem.ein.Bauteil == 0);
    faults.insert(faults.end(), choices.begin(), choices.end());
    if (std::string material = m_rissBem.MaterialMessage(m_rissBem.ein.Bauteil == 0); !material.empty())
        faults.push_back(std::move(material));
    // Copies of the code and materials that disagree are never calculated.
    for (std::string& copy : StoredCopiesMessages()) faults.push_back(std::move(copy));
    messages.insert(messages.end(), faults.begin(), faults.end());
    return faults.empty();
}

CCalcDLL::CallResult CLitoData::CallCalcRoutine(const std::string& library, const std::string& routine,
                                                int withOutput) {
    // Has to be a named local: it lives until the function returns and so spans the base call,
    // whereas an unnamed temporary would be gone before the calculation starts.
    const LitoOlderFileNote note(m_hDoc, m_olderFileDefault);
    return CBaseData::CallCalcRoutine(library, routine, withOutput);
}
