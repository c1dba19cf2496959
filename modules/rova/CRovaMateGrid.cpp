/*
 * Lets the user pick concrete, bending steel and shear steel from database lists, and holds each
 * choice as a position in its list, not as a name. A load, ExchangeData(FALSE), derives the norm
 * name from the design code, refills the three lists, checks the stored positions and shows them;
 * a save copies the three positions into the data. The norm name has to be set before the lists,
 * because the database query uses it. Positions that do not fit collect in m_fallbacks while the
 * lists fill and are reported together at the end of the load.
 */
#include "rova/CRovaMateGrid.h"

#include "lingora/lingora.h"
#include "materials/CMateHandler.h"
#include "rova/CRovaData.h"
#include "win/msgbox.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaMateGrid", german);
}

const char* const kTitles[] = {"Beton", "Biegebewehrung", "Schubbewehrung", "Materialeditor"};

}  // namespace

IMPLEMENT_DYNCREATE(CRovaMateGrid, CSimpleGrid)

void CRovaMateGrid::UpdateNormName() {
    // Without data, or with a code that none of the tests accepts, m_strNorm keeps its previous
    // value; the first test that matches decides.
    if (!m_pData) return;
    const DesignCode code = m_pData->Code();
    if (IsDin1045_1(code))
        m_strNorm = "DIN 1045-I";
    else if (IsEc2Recommended(code))
        m_strNorm = "EC2";
    else if (IsSia262(code))
        m_strNorm = "SIA 262:2003";
    else if (HasNationalAnnex(code))
        m_strNorm = "EC2 NA (DE)";
}

void CRovaMateGrid::InitGrid() {
    EnableHeaderStrip(TRUE);
    SetHeaderTitle(T("Material"));
    RemoveAllEntries();
    // The entries must be added in the order of the kRow constants, because FillCombo and
    // OnComboSelChanged address them by row number.
    AddDropListEntry(T(kTitles[kRowBeton]), &m_nBeton, m_Betone);
    AddDropListEntry(T(kTitles[kRowBiegeStahl]), &m_nBiegeStahl, m_BiegeStaehle);
    AddDropListEntry(T(kTitles[kRowSchubStahl]), &m_nSchubStahl, m_SchubStaehle);
    AddButtonEntry(T(kTitles[kRowEditor]), &m_strEditor);
    CSimpleGrid::InitGrid();
    UpdateNormName();
    FillConcreteCombo();
    FillSteelCombo();
    FillShearSteelCombo();
    m_fallbacks.clear();  // reported by the load that follows
}

void CRovaMateGrid::FillCombo(int row, int stored, int& position, std::vector<std::string>& names,
                              const char* category, const char* subcategory) {
    position = stored;
    mateHandler.OpenStandardDb(TRUE);
    names.clear();
    mateHandler.GetObjectNames(category, subcategory, m_strNorm, names);
    if (GetSafeHwnd() && row < GetRowCount()) SetComboItems(row, 1, names);
    // -1 passes through as "nothing chosen". With five names a stored 7 becomes 0; with an empty
    // list it also becomes 0 and the message shows "-". The value in the data itself stays until
    // the next save.
    if (position != -1 && (position < 0 || position >= static_cast<int>(names.size()))) {
        // Another number would silently name another material: the first
        // entry is taken, and the engineer is told which.
        position = 0;
        m_fallbacks.push_back(T(kTitles[row]) + ": " + (names.empty() ? std::string("-") : names.front()));
    }
    if (GetSafeHwnd() && row < GetRowCount()) {
        SetComboIndex(row, 1, position);
        Invalidate();
    }
}

void CRovaMateGrid::FillConcreteCombo() {
    if (m_pData) FillCombo(kRowBeton, m_pData->rec.ein.m_BetonID, m_nBeton, m_Betone, "Beton", "Normalbeton");
}

void CRovaMateGrid::FillSteelCombo() {
    if (m_pData)
        FillCombo(kRowBiegeStahl, m_pData->rec.ein.m_BiegeStahlID, m_nBiegeStahl, m_BiegeStaehle, "Stahl",
                  "Betonstahl");
}

void CRovaMateGrid::FillShearSteelCombo() {
    if (m_pData)
        FillCombo(kRowSchubStahl, m_pData->rec.ein.m_SchubStahlID, m_nSchubStahl, m_SchubStaehle, "Stahl",
                  "Betonstahl");
}

BOOL CRovaMateGrid::ExchangeData(BOOL bSave) {
    if (!m_pData) return 1;
    if (bSave) {
        CSimpleGrid::ExchangeData(TRUE);
        m_pData->rec.ein.m_BetonID = m_nBeton;
        m_pData->rec.ein.m_BiegeStahlID = m_nBiegeStahl;
        m_pData->rec.ein.m_SchubStahlID = m_nSchubStahl;
        return 1;
    }
    UpdateNormName();
    // Drops notes from earlier fills, such as the FillConcreteCombo call in OnButtonClicked, which
    // would otherwise list the same material twice.
    m_fallbacks.clear();
    FillConcreteCombo();
    FillSteelCombo();
    FillShearSteelCombo();
    CSimpleGrid::ExchangeData(FALSE);
    if (!m_fallbacks.empty()) {
        std::string text = T("Gespeichertes Material nicht in der Liste, gewählt ist jetzt:");
        for (const std::string& line : m_fallbacks) text += "\n" + line;
        m_fallbacks.clear();
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }
    return 1;
}

void CRovaMateGrid::OnComboSelChanged(int row, int column, int option) {
    CSimpleGrid::OnComboSelChanged(row, column, option);
    if (option == -1 || column != 1) return;
    // Both arrays are indexed by the row, so their order must match kRowBeton to kRowSchubStahl;
    // the range check keeps the editor row out.
    int* positions[] = {&m_nBeton, &m_nBiegeStahl, &m_nSchubStahl};
    const std::vector<std::string>* lists[] = {&m_Betone, &m_BiegeStaehle, &m_SchubStaehle};
    if (row < kRowBeton || row > kRowSchubStahl) return;
    *positions[row] = option < static_cast<int>(lists[row]->size()) ? option : 0;
    ExchangeData(TRUE);
}

void CRovaMateGrid::OnButtonClicked(int row, int column) {
    if (row != kRowEditor || column != 1) {
        CSimpleGrid::OnButtonClicked(row, column);
        return;
    }
    // Saves first, because the refill after the editor takes the positions from the data again.
    ExchangeData(TRUE);
    const std::string name = m_nBeton >= 0 && m_nBeton < static_cast<int>(m_Betone.size())
                                 ? m_Betone[static_cast<std::size_t>(m_nBeton)]
                                 : std::string();
    mateHandler.EditObject("Beton", "Normalbeton", m_strNorm, name, ScreenDialogue());
    FillConcreteCombo();
    ExchangeData(FALSE);
    Invalidate();
}
