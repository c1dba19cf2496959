/*
 * Shows the calculated results as a tree of collectives and checks, with the text of the selected
 * check beside it. UpdatePage builds the tree from the check switches and the stored results; each
 * leaf carries a number made of the collective's position and the check. Selecting a leaf sends
 * that number through OnSelChanged and ShowResult to FormatResult, which finds the record, picks a
 * template by check, design code and member type, and fills it. The number is the one link between
 * tree and record, so both must form it alike.
 */
#include "rova/CRovaDlgErgebnisse.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "dialogkit/ResultTree.h"
#include "frame/CProgDB.h"
#include "windowhelpers/ProgramImages.h"
#include "windowhelpers/TreePath.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "win/CEdit.h"
#include "win/DialogBuilder.h"
#include "win/commctrl.h"

namespace {

// Looks up a German text in this page's context. For result texts the key is the whole joined
// template, so a change to a shared block changes the key of every template built from it.
std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgErgebnisse", german);
}

void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaDlgErgebnisse::IDD)) return;
    using C = CRovaDlgErgebnisse;
    win::DialogBuilder::Page(627, 145)
        .Controls({
            win::Control("Tree1", C::kTree, "SysTreeView32",
                         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                         7, 7, 180, 131),
            win::EditText(C::kText, 194, 7, 340, 131,
                          ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY | WS_VSCROLL | WS_TABSTOP),
            win::PushButton("Ergebnis erzeugen", C::kCreate, 545, 7, 75, 14),
        })
        .Register(CRovaDlgErgebnisse::IDD);
}

// The templates of the result texts. Each heading is underlined by 78
// hyphens; the blocks below are shared by several templates.
const std::string kLine(78, '-');
// These strings are built from top to bottom when the program starts, so a shared block has to
// stand above each template that joins it. The number and order of the conversions must match the
// value lists further down: this block takes five, kUltimate four, kStresses nine.
const std::string kEpsA = "\neps 1,b \t= %.3lf mm/m\neps 2,b \t=%.3lf mm/m\neps 2,s \t= %.3lf mm/m\nz \t\t= %.3lf cm\nb0 \t\t= %.3lfcm\n";
const std::string kUltimate = "Nu \t\t= %.3lf kN\nMyu \t= %.3lf kNm\nMzu \t= %.3lfkNm\nnue \t= %.3lf\n";
const std::string kStresses =
    "\neps 1,b \t\t= %.3lf mm/m\neps 2,b \t\t=%.3lf mm/m\neps 2,s \t\t= %.3lf mm/m\nz \t\t\t= %.2lf cm\nb0 \t\t\t= "
    "%.2lfcm\nmax. Sig. B \t= %.2lf MN/m²\nmin. Sig. B \t= %.2lf MN/m²\nmax. Sig. S \t= %.2lf MN/m²\nmin. Sig. S "
    "\t= %.2lf MN/m²\n";
const std::string kShear = " \n1.Bemessung für Querkraft\n" + kLine +
                           "\nVRd,ct \t\t= %.2lf kN\nVRd,max \t= %.2lf kN\ncot theta \t= %.2lf \nf,yd \t\t\t= %.2lf MN/m²\n";
const std::string kTorsion = " \n2.Bemessung für Torsion\n" + kLine +
                             "\nTrdmax \t\t= %.2lf kN\nasw \t\t= %.2lf cm²/m\nasl \t\t\t= %.2lf cm²/m";
const std::string kAsw = "asw \t\t= %.2lf cm²/m\n";
// Takes no value, unlike kAsw. The caller must therefore leave the value out too, or the torsion
// values after it would each move up one place.
const std::string kNoAsw = "asw \t\t= nicht berechnet da z<0\n";
const std::string kShearHead = "Schubnachweis (Q+T)\n" + kLine;
const std::string kCrackHead = "Rissnachweis\n" + kLine + kStresses;
const std::string kPlateShear = "\nqr \t\t= %.2lf kN/m\nctght \t= %.2lf \n";
const std::string kPlateShearTail =
    "Vrdc \t= %.2lf kN/m\nVrdmax \t= %.2lf kN/m\nas,uw \t= %.2lf cm²/m\nas,ul \t= %.2lf cm²/m\nas,vw \t= %.2lf "
    "cm²/m\nas,vl \t= %.2lf cm²/m\n";

// Nine conversions, five strains and lever arms and four ultimate values, as in the list named
// ultimate in FormatResult.
const std::string kT1 = "Bruchsicherheit (M+N)\n" + kLine + kEpsA + kUltimate;
const std::string kT2 = "Querkraft\n" + kLine + kPlateShear + "Vrct \t= %.2lf kN/m\n" + kPlateShearTail;
const std::string kT3 = "Querkraft\n" + kLine + kPlateShear + "taucd \t= %.2lf MN/m²\n" + kPlateShearTail;
// The four beam templates differ in two choices, links given or not and torsion given or not. They
// take 17, 14, 16 and 13 values in the order kT4 to kT7.
const std::string kT4 = kShearHead + kStresses + kShear + kAsw + kTorsion;
const std::string kT5 = kShearHead + kStresses + kShear + kAsw;
const std::string kT6 = kShearHead + kStresses + kShear + kNoAsw + kTorsion;
const std::string kT7 = kShearHead + kStresses + kShear + kNoAsw;
const std::string kT8 = kShearHead + kStresses + " \n1.Bemessung für Querkraft\n" + kLine +
                        "\nV,Rd \t\t= %.2lf kN\nV,d \t\t\t= %.2lf kN\ncot theta \t= %.2lf \nf,sd \t\t\t= %.2lf "
                        "MN/m²\nasw \t\t= %.2lf cm²/m\n \n2.Bemessung für Torsion\n" +
                        kLine + "\nV,Rdt \t\t= %.2lf kN\nV,di \t\t= %.2lf kN\nasw \t\t= %.2lf cm²/m";
const std::string kT9 = "Bemessung\n" + kLine + kEpsA;
// The four texts for the present against the required bars each take a factor and an area.
// BendingResult appends them to kT9, so each is translated on its own.
const std::string kT10 = "vorh As < erf As in Gruppe 1\nFaktor = %.2lf\nerf. As = %.2lf cm²\n";
const std::string kT11 = "vorh As > erf As in Gruppe 1\nFaktor = %.2lf\nerf. As = %.2lf cm²\n";
const std::string kT12 = "vorh As < erf As in Gruppe 2\nFaktor = %.2lf\nerf. As = %.2lf cm²\n";
const std::string kT13 = "vorh As > erf As in Gruppe 2\nFaktor = %.2lf\nerf. As = %.2lf cm²\n";
// A group the design raised, its check holding: the bars laid fall short of
// what the design requires, and the design says so as the report does
// ("Bewehrung bemessen ... wird erhöht"), never as a shortfall beside a tick.
const std::string kT10Bemessen = "Bewehrung bemessen in Gruppe 1 (vorh As wird auf erf As erhöht)\nFaktor = "
                                 "%.2lf\nerf. As = %.2lf cm²\n";
const std::string kT12Bemessen = "Bewehrung bemessen in Gruppe 2 (vorh As wird auf erf As erhöht)\nFaktor = "
                                 "%.2lf\nerf. As = %.2lf cm²\n";
// Fourteen values: six for the principal moments and forces with their angles, four for the design
// forces in u and v, four for the layers.
const std::string kT14 =
    "Bemessung\n" + kLine +
    "\nMI \t\t\t= %.2lf kNm/m\nMII \t\t\t= %.2lf kNm/m\nM alfa \t\t= %.2lf °\nNI \t\t\t= %.2lf kN/m\nNII \t\t\t= "
    "%.2lfkN/m\nN alfa \t\t= %.2lf °\nNu \t\t\t= %.2lf kN\nMu \t\t\t= %.2lf kNm\nNv \t\t\t= %.2lf kN\nMv \t\t\t= "
    "%.2lf kNm\nas,unten u \t= %.2lf cm²/m\nas,oben u \t= %.2lf cm²/m\nas,unten v \t= %.2lf cm²/m\nas,oben v \t= "
    "%.2lf cm²/m\n";
const std::string kT15 = "Spannungen Z.I\n" + kLine + kEpsA + kUltimate;
const std::string kT16 = "Spannungen Z.II\n" + kLine + kStresses;
// Twelve values: the nine of kStresses and three for the bars. The two templates below it with a
// single spacing take ten, kT18 takes eleven.
const std::string kT17 = kCrackHead + "max. ds \t\t= %.0lf mm\nmax. abst. \t= %.0lf mm\nAs \t\t\t= %.2lf cm²";
const std::string kT18 = kCrackHead + "abst unten \t= %.0lf mm\nabst oben \t= %.0lf mm";
const std::string kT19 = kCrackHead + "abst unten \t= %.0lf mm";
const std::string kT20 = kCrackHead + "abst oben \t= %.0lf mm";

bool IsEc2OrDin(DesignCode norm) {
    return IsDin1045_1(norm) || IsEc2(norm);
}

using E = CRovaData::RovaErg;

// Reads the listed members in the order given; that order is the order of the conversions in the
// template.
std::vector<double> Values(const E& e, std::initializer_list<double E::*> fields) {
    std::vector<double> v;
    for (double E::*f : fields) v.push_back(e.*f);
    return v;
}

// The first nine values of the shear template: strains, lever arm and stresses.
std::vector<double> StressValues(const E& e) {
    return Values(e, {&E::m_Eps1b, &E::m_Eps2b, &E::m_Eps2s, &E::m_HebelZ, &E::m_HebelB0, &E::m_MaxSigB,
                      &E::m_MinSigB, &E::m_MaxSigS, &E::m_MinSigS});
}

// The first operand is taken by value, so the caller's list stays unchanged and can be reused, as
// base is in ShearResult.
std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Translates first and fills afterwards, so a translation must keep the conversions in the same
// number and order.
std::string Fill(const std::string& german, const std::vector<double>& values) {
    return FillRovaTemplate(T(german), values);
}

}  // namespace

// Fills a template one conversion at a time, instead of passing the whole text to printf, so a
// translated text with too many or wrong conversions cannot make it read arguments that do not
// exist. Conversions left over after the last value stay in the text as written, and surplus
// values are ignored.
std::string FillRovaTemplate(const std::string& text, const std::vector<double>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        // A conversion of a floating-point number: %[flags][width][.precision][l](f|e|g).
        std::size_t j = i + 1;
        while (j < text.size() && std::string_view("-+ #0").find(text[j]) != std::string_view::npos) ++j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        }
        // The l is skipped, as %f already takes a double. For "%.3lf" the part up to j is "%.3",
        // the f is added, and 2.5 comes out as "2.500".
        std::size_t conv = j;
        if (conv < text.size() && text[conv] == 'l') ++conv;
        if (conv < text.size() && std::string_view("feg").find(text[conv]) != std::string_view::npos &&
            next < values.size()) {
            // Just this one conversion reaches snprintf, with one double. The output is cut at 63
            // characters.
            const std::string conversion = text.substr(i, j - i) + text[conv];
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, conversion.c_str(), values[next++]);
            out += buffer;
            i = conv + 1;
        } else if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
        } else {
            // A percent sign that starts nothing usable is copied alone, and the scan goes on with
            // the next character, so "%s" appears unchanged.
            out += text[i++];
        }
    }
    return out;
}

IMPLEMENT_DYNAMIC(CRovaDlgErgebnisse, CDlgBase)

CRovaDlgErgebnisse::CRovaDlgErgebnisse(CWnd* parent) : CDlgBase(IDD, parent) { RegisterTemplate(); }

CRovaDlgErgebnisse::~CRovaDlgErgebnisse() = default;

// Any other data object gives null, and the page then shows no tree and no text.
void CRovaDlgErgebnisse::AttachData(CBaseData* data) {
    m_pData = dynamic_cast<CRovaData*>(data);
}

void CRovaDlgErgebnisse::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kTree, m_tree);
    DDX_Text(dx, kText, m_strErgebnis);
}

BOOL CRovaDlgErgebnisse::OnInitDialog() {
    CDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgErgebnisse", m_hWnd);
    m_tree.SetImageList(&GetProgramImages(), TVSIL_NORMAL);
    // The tree and the text grow with the page, the tree taking a third of
    // the width; the button stays at the top right, in what the frame shows
    // of the page (it stood cut to "Er" at the frame's edge). Where little is
    // shown, the page is laid out at least three fifths as wide as its template.
    CRect client;
    GetClientRect(&client);
    // Taken from the size at creation, before the frame stretches the page: a client area of 1000
    // by 300 gives a least size of 600 by 300.
    m_leastSize = CSize(client.Width() * 3 / 5, client.Height());
    m_resize.AddAsPlaced(m_hWnd, m_tree.m_hWnd, 0, 0, 30, 100);
    if (CWnd* text = GetDlgItem(kText)) m_resize.AddAsPlaced(m_hWnd, text->m_hWnd, 30, 0, 100, 100);
    if (CWnd* create = GetDlgItem(kCreate)) m_resize.AddAsPlaced(m_hWnd, create->m_hWnd, 100, 0, 100, 0);
    // Comes last, when the tree is attached and has its images.
    UpdatePage(FALSE);
    return TRUE;
}

void CRovaDlgErgebnisse::OnSize(UINT type, int cx, int cy) {
    CDlgBase::OnSize(type, cx, cy);
    // Size messages that arrive before OnInitDialog has set the least size are passed over, since
    // no control is registered for resizing yet.
    if (m_leastSize.cx > 0) m_resize.Resize(SeenClientRect(m_hWnd, m_leastSize));
}

// The label is also the first part of the tree path, so the folder and its leaves must get it from
// here. Number 7 with group 2 gives "LK[7] Ed,perm" if LK is translated as itself; group 9 gives
// "LK[7]".
std::string CRovaDlgErgebnisse::CollectiveLabel(int nummer, int gruppe) {
    static const char* const formats[] = {"%s[%d] Ed",       "%s[%d] Ed A",      "%s[%d] Ed,perm",
                                          "%s[%d] Ed,frequ", "%s[%d] Ed,inf r", "%s[%d] Ed,rare"};
    // A collective of an unknown kind gets a node of its own, named by its number.
    const char* format = gruppe >= 0 && gruppe < 6 ? formats[gruppe] : "%s[%d]";
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, T("LK").c_str(), nummer);
    return buffer;
}

BOOL CRovaDlgErgebnisse::UpdatePage(BOOL bSave) {
    if (!bSave && m_tree.GetSafeHwnd() && m_pData) {
        // Dropping the selection before and after the refill leaves no leaf selected that belongs
        // to the old content. A selection message this causes ends in OnSelChanged, which returns
        // when no item is selected.
        m_tree.SelectItem(nullptr);
        FillResultTreeControl(m_tree, BuildResultTree(*m_pData), false);
        m_tree.SelectItem(nullptr);
    }
    // The text is cleared on save as well as on load. It is set in the control first, so that
    // UpdateData(TRUE) reads back the same blank and not the old result.
    m_strErgebnis = " ";
    if (CWnd* text = GetDlgItem(kText)) text->SetWindowText(m_strErgebnis);
    return UpdateData(bSave);
}

// Lists the switched-on checks, whether or not a result exists for them. A collective without any
// check gets no node. The leaf names must keep the order of the flags from Schalter().
ResultTree CRovaDlgErgebnisse::BuildResultTree(const CRovaData& data) {
    static const char* const leaves[] = {"Bruchsicherheit (M+N)", "Schubnachweis (Q+T)", "Bemessung",
                                         "Spannungen Z.I",        "Spannungen Z.II",     "Rissnachweis"};
    ResultTree tree;
    for (std::size_t k = 0; k < data.rec.ein.m_RovaLastdaten.size(); ++k) {
        const CRovaData::RovaLasten& r = data.rec.ein.m_RovaLastdaten[k];
        const std::string label = CollectiveLabel(r.Nummer, r.Gruppe);
        const auto flags = r.Schalter();
        // The folder is added with the first switched-on check, so it stands in front of its
        // leaves and appears once.
        bool folder = false;
        for (int m = 1; m <= 6; ++m) {
            if (!*flags[static_cast<std::size_t>(m - 1)]) continue;
            if (!folder) {
                // The collective's node, a folder without a result of its own.
                ResultEntry node;
                // The space at the end matters: a leaf path begins with label, space and
                // backslash, so the folder's path has to equal the part before the backslash.
                node.path = label + " ";
                node.icon = kIconFolder;
                tree.AddEntry(std::move(node));
                folder = true;
            }
            // The check's result record, by the number the calculation gives it.
            const int number = 100 * static_cast<int>(k + 1) + m;
            ResultEntry e;
            e.id = number;
            e.path = label + " \\" + T(leaves[m - 1]);
            e.check = std::to_string(number);
            // A leaf counts as made when at least one stored result has its number.
            e.made = std::any_of(data.rec.erg.m_Nachweis.begin(), data.rec.erg.m_Nachweis.end(),
                                 [number](const CRovaData::RovaErg& erg) { return erg.m_Nummer == number; });
            tree.AddEntry(std::move(e));
        }
    }
    // Runs after the loop, when all entries are in the tree, and takes the verdicts from the
    // document of the data.
    tree.MarkStoredVerdict(QVDOM_GetRootElement(data.m_hDoc));
    return tree;
}

// Builds the tree anew to ask for one icon, so the answer follows the same rules as the tree on
// the page. A number without a leaf counts as not made.
int CRovaDlgErgebnisse::LeafIcon(const CRovaData& data, int number) {
    const ResultTree tree = BuildResultTree(data);
    for (const ResultEntry& e : tree.m_entries)
        if (e.id == number) return e.icon;
    return kIconNotMade;
}

void CRovaDlgErgebnisse::OnSelChanged() {
    if (!m_tree.GetSafeHwnd() || !m_pData) return;
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    TreeGetItemPath(m_strPath, item, &m_tree);
    const int number = static_cast<int>(m_tree.GetItemData(item));
    // The upper bound follows the present collectives: with two of them, 206 is the highest number
    // let through and 207 is refused. Items with a number of 0 or less show nothing and leave the
    // text as it was.
    if (number > 0 && number < 100 * static_cast<int>(m_pData->rec.ein.m_RovaLastdaten.size()) + 7) ShowResult(number);
}

void CRovaDlgErgebnisse::ShowResult(int number) {
    CWnd* edit = GetDlgItem(kText);
    if (edit) {
        // One tab stop at 300 average characters, in dialog units.
        CDC* dc = edit->GetDC();
        TEXTMETRIC tm{};
        if (dc) {
            dc->GetTextMetrics(&tm);
            edit->ReleaseDC(dc);
        }
        CRect units(0, 0, 100, 0);
        MapDialogRect(&units);
        m_nTabStop = units.Width() > 0 ? 300 * static_cast<int>(tm.tmAveCharWidth) / units.Width() : 0;
    }
    std::string shown;
    // The last digit is the check, so 203 asks for check 3. With a digit outside 1 to 6 the text
    // stays empty and the field is cleared.
    const int kind = number % 10;
    if (kind >= 1 && kind <= 6) {
        FormatResult(number);
        // A multi-line edit control breaks lines at a carriage return with line feed, while the
        // templates hold the line feed alone. The pair goes into the shown text; m_strErgebnis
        // keeps its plain form.
        for (char c : m_strErgebnis) {
            if (c == '\n') shown += '\r';
            shown += c;
        }
    }
    if (edit) edit->SetWindowText(shown);
}

namespace {

// The shear check's text: a plate's by its code, a beam's by its code and
// shear type, the links only where the lever arm is known.
std::string ShearResult(const E& e, DesignCode norm, bool plate, bool beamType) {
    // The plate case comes first and needs no known design code: SIA 262 selects kT3, every other
    // code kT2. Both take the same nine values and differ in the label and unit of the third.
    if (plate) {
        const std::vector<double> v =
            Values(e, {&E::m_Schub_qr, &E::m_Schub_Alfa, &E::m_Schub_Vrct, &E::m_Schub_Vrdc, &E::m_Schub_Vrdmax,
                       &E::m_Schub_asxq, &E::m_Schub_asxl, &E::m_Schub_asyq, &E::m_Schub_asyl});
        return Fill(IsSia262(norm) ? kT3 : kT2, v);
    }
    if (IsEc2OrDin(norm)) {
        const std::vector<double> shear =
            Values(e, {&E::m_Schub_Vrct, &E::m_Schub_Vrdmax, &E::m_Schub_Alfa, &E::m_Schub_Fyd});
        const std::vector<double> torsion = Values(e, {&E::m_Schub_Trdmax, &E::m_Schub_Aswb, &E::m_Schub_Aswl});
        const std::vector<double> base = StressValues(e) + shear;
        // A negative lever arm means that no link area is given, so the value and its line are
        // both left out. The torsion part depends on beamType alone.
        if (e.m_HebelZ >= 0)
            return beamType ? Fill(kT4, base + Values(e, {&E::m_Schub_Asw}) + torsion)
                            : Fill(kT5, base + Values(e, {&E::m_Schub_Asw}));
        return beamType ? Fill(kT6, base + torsion) : Fill(kT7, base);
    }
    if (IsSia262(norm))
        return Fill(kT8, StressValues(e) + Values(e, {&E::m_Schub_Vrct, &E::m_Schub_Vrdc, &E::m_Schub_Alfa,
                                                      &E::m_Schub_Fyd, &E::m_Schub_Asw, &E::m_Schub_Vrct,
                                                      &E::m_Schub_Trdmax, &E::m_Schub_Aswb}));
    // A beam under any other design code has no template and gets an empty text.
    return {};
}

// The bending design's text: a plate's principal forces and layers, a
// beam's strains and reinforcement groups. Factor above 1: the present bars
// fall short of the required. Where the check holds (its leaf ticked), the
// design raised them; a shortfall is said only beside a check that does not.
std::string BendingResult(const E& e, bool plate, bool ticked) {
    if (plate)
        return Fill(kT14, Values(e, {&E::m_Flae_MI, &E::m_Flae_MII, &E::m_Flae_Malfa, &E::m_Flae_NI, &E::m_Flae_NII,
                                     &E::m_Flae_Nalfa, &E::m_Flae_N_u, &E::m_Flae_M_u, &E::m_Flae_N_v, &E::m_Flae_M_v,
                                     &E::m_Flae_asunten_u, &E::m_Flae_asoben_u, &E::m_Flae_asunten_v,
                                     &E::m_Flae_asoben_v}));
    std::string text = Fill(kT9, Values(e, {&E::m_Eps1b, &E::m_Eps2b, &E::m_Eps2s, &E::m_HebelZ, &E::m_HebelB0}));
    auto group = [&](double f, double as, const std::string& below, const std::string& designed,
                     const std::string& above) {
        // A factor of 1.25 takes the designed text if the check is ticked and the shortfall text
        // if not. A factor of 0.8, and exactly 1.0 too, takes the surplus text. At 0.00001 or less
        // the group adds no line.
        if (f > 1.0)
            text += Fill(ticked ? designed : below, {f, as});
        else if (1e-5 < f)
            text += Fill(above, {f, as});
    };
    group(e.m_G1bwfk, e.m_G1erfAs, kT10, kT10Bemessen, kT11);
    group(e.m_G2bwfk, e.m_G2erfAs, kT12, kT12Bemessen, kT13);
    return text;
}

}  // namespace

void CRovaDlgErgebnisse::FormatResult(int number) {
    // Cleared first, so that missing data, a missing record or an unsupported design code leaves
    // an empty text and not the previous result.
    m_strErgebnis.clear();
    if (!m_pData) return;
    const E* found = nullptr;
    for (const E& e : m_pData->rec.erg.m_Nachweis)
        if (e.m_Nummer == number) found = &e;  // the last one wins
    if (!found) return;
    const E e = *found;
    const DesignCode norm = m_pData->rec.ein.m_Norm;
    const bool plate = m_pData->rec.ein.m_Flaebem != 0;
    // Type 0 is the one whose shear text includes the torsion part.
    const bool beamType = m_pData->rec.ein.m_SchubNachweisTyp == 0;
    // Shared by check 1 and check 4, whose templates have the same nine conversions under
    // different headings.
    const std::vector<double> ultimate =
        Values(e, {&E::m_Eps1b, &E::m_Eps2b, &E::m_Eps2s, &E::m_HebelZ, &E::m_HebelB0, &E::m_Nu, &E::m_Myu, &E::m_Mzu,
                   &E::m_BruchSicherheit});
    switch (number % 10) {
        case 1: m_strErgebnis = Fill(kT1, ultimate); break;
        case 2: m_strErgebnis = ShearResult(e, norm, plate, beamType); break;
        // The leaf's icon decides the wording, so the text agrees with the tick in the tree.
        case 3: m_strErgebnis = BendingResult(e, plate, LeafIcon(*m_pData, number) == kIconCheck); break;
        case 4: m_strErgebnis = Fill(kT15, ultimate); break;
        case 5: m_strErgebnis = Fill(kT16, StressValues(e)); break;
        case 6:
            // m_Riss_Alfa is printed as the largest bar diameter "max. ds" and m_Riss_D as the
            // largest spacing: go by the template, not by the member names.
            if (IsEc2OrDin(norm)) {
                m_strErgebnis =
                    Fill(kT17, StressValues(e) + Values(e, {&E::m_Riss_Alfa, &E::m_Riss_D, &E::m_Riss_Asmin}));
            } else if (IsSia262(norm)) {
                // Above 2 both spacings are printed, m_Riss_Fy below and m_Riss_D above. Otherwise
                // m_Riss_D holds the single spacing, for the bottom if the value is below 1 and
                // for the top if it is 1 or 2.
                if (e.m_Riss_AsRand > 2)
                    m_strErgebnis = Fill(kT18, StressValues(e) + Values(e, {&E::m_Riss_Fy, &E::m_Riss_D}));
                else if (e.m_Riss_AsRand < 1)
                    m_strErgebnis = Fill(kT19, StressValues(e) + Values(e, {&E::m_Riss_D}));
                else
                    m_strErgebnis = Fill(kT20, StressValues(e) + Values(e, {&E::m_Riss_D}));
            }
            break;
        default: break;
    }
}

void CRovaDlgErgebnisse::OnCreateResult() {
    if (m_pData) m_pData->OpenOutput();
}

BOOL CRovaDlgErgebnisse::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCreate) {
        OnCreateResult();
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}

BOOL CRovaDlgErgebnisse::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Reacts to the tree's own message for a changed selection, which comes for keyboard and mouse
    // alike. Everything else goes on to the base class.
    if (header && header->idFrom == static_cast<UINT_PTR>(kTree) && header->code == TVN_SELCHANGED) {
        OnSelChanged();
        // The caller may pass no place for the result.
        if (result) *result = 0;
        return TRUE;
    }
    return CDlgBase::OnNotify(wParam, lParam, result);
}
