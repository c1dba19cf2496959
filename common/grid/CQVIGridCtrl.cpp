// The typed grid's cells: types, descriptors, typed values and their
// exchange with program variables.
#include "grid/CQVIGridCtrl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "grid/CQVIGridCells.h"

// Run-time creation goes through the default constructor, so that one has to stay callable without
// arguments.
IMPLEMENT_DYNCREATE(CQVIGridCtrl, CGridCtrl)

namespace {

// Every comma read as a decimal point.
std::string CommasToPoints(std::string text) {
    // There is no thousands separator: "1,5" becomes "1.5", but "1,234.5" becomes "1.234.5", of
    // which "%lf" reads 1.234.
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The formats are the program's own (SetCellFormat); a number that does not read gives false.
bool ScanLong(const std::string& text, const std::string& format, long& out) {
    // The format must ask for a long ("%ld"), since sscanf writes through a long pointer. Text
    // after the number is not looked at, so "12 mm" gives 12; an empty text gives false.
    return std::sscanf(text.c_str(), format.c_str(), &out) == 1;
}

// Here the format must ask for a double ("%lf"); a plain "%f" would fill a float and leave part of
// the result unset.
bool ScanDouble(const std::string& text, const std::string& format, double& out) {
    return std::sscanf(text.c_str(), format.c_str(), &out) == 1;
}

}  // namespace

CQVIGridCtrl::CQVIGridCtrl() {
    // Room for 1023 descriptors without rehashing; text cells have none and do not count.
    m_cellInfo.reserve(1023);
    m_tabHandOver = 1;
    m_singleClickEditing = TRUE;
}

// Links are kept on both sides, so both lists are walked. A grid linked twice stands twice in
// them, and std::erase drops all its entries at the first visit; the second visit finds nothing.
CQVIGridCtrl::~CQVIGridCtrl() {
    // No list of another grid keeps a pointer to this one.
    const auto forget = [this](std::vector<CQVIGridCtrl*>& list) { std::erase(list, this); };
    for (CQVIGridCtrl* grid : m_linkedFrom) forget(grid->m_linkedGrids);
    for (CQVIGridCtrl* grid : m_linkedGrids) forget(grid->m_linkedFrom);
    m_cellInfo.clear();
    m_menuItems.clear();
    // The header strip exists as a window only when one was made, hence the test of the handle.
    if (m_header.GetSafeHwnd()) m_header.DestroyWindow();
}

// --- descriptors -------------------------------------------------------------------------------------

CQVIGridCtrl::cellInfo* CQVIGridCtrl::FindInfo(int row, int col) const {
    // The key holds the row in the upper 16 bits and the column in the lower: row 2, column 3
    // gives 0x20003. Keys stay distinct as long as rows and columns lie between 0 and 65535.
    const auto found = m_cellInfo.find(InfoKey(row, col));
    return found == m_cellInfo.end() ? nullptr : found->second.get();
}

// Finds or makes the descriptor. A new one starts as kText, so the caller has to set its type. The
// descriptors lie behind unique_ptr: a pointer to one stays valid while others are added, until
// DeleteInfo removes that very cell's.
CQVIGridCtrl::cellInfo* CQVIGridCtrl::MakeInfo(int row, int col) {
    auto& slot = m_cellInfo[InfoKey(row, col)];
    if (!slot) {
        slot = std::make_unique<cellInfo>();
        slot->row = row;
        slot->col = col;
    }
    return slot.get();
}

void CQVIGridCtrl::DeleteInfo(int row, int col) { m_cellInfo.erase(InfoKey(row, col)); }

// A cell without descriptor is a text cell; SetCellType keeps to this by deleting the descriptor
// for kText.
int CQVIGridCtrl::TypeOf(int row, int col) const {
    const cellInfo* info = FindInfo(row, col);
    return info ? info->type : kText;
}

const CQVIGridCtrl::cellInfo* CQVIGridCtrl::GetCellInfoOf(int row, int col) const { return FindInfo(row, col); }

// An object of the right class is kept with all it holds, so a combo cell turned into a drop-down
// list keeps its options. The classes must match exactly: an object of a derived class is
// exchanged too.
void CQVIGridCtrl::ExchangeCellClass(int row, int col, const CRuntimeClass* cellClass) {
    CGridCellBase* cell = GetCellObject(row, col);
    if (cell && cell->GetRuntimeClass() != cellClass) ReplaceCellClass(row, col, cellClass);
}

// First brings the cell object to the class of the type, then records the type in the descriptor.
// An existing descriptor is reused, so factor, field name and bounds outlast a change between
// number types; turning the cell into text drops them.
int CQVIGridCtrl::SetCellType(int row, int col, int type) {
    switch (type) {
        case kText:
        case kInt:
        case kDouble:
        case kCDouble: {
            ExchangeCellClass(row, col, qvicells::ClassOf(type));
            if (type == kText) {
                // GetCellText answers with an empty string for a cell that has a descriptor, so a
                // text cell must not keep one.
                DeleteInfo(row, col);
                return kText;
            }
            cellInfo* info = MakeInfo(row, col);
            info->type = type;
            if (type == kInt) info->scanFormat = info->printFormat = "%ld";
            // From here on GetCellCDouble answers with this object. One that is there already is
            // kept, so setting the type again does not lose the formula.
            if (type == kCDouble && !info->value) info->value = std::make_unique<CDouble>();
            if (type == kDouble || type == kCDouble) {
                // The integer formats of a former integer cell would misread a double.
                if (info->printFormat == "%ld") info->printFormat.clear();
                if (info->scanFormat == "%ld") info->scanFormat.clear();
                // Only empty formats are filled in: a print format such as "%.2lf" set earlier
                // survives a repeated call.
                if (info->printFormat.empty()) info->printFormat = "%lg";
                if (info->scanFormat.empty()) info->scanFormat = "%lf";
            }
            break;
        }
        case kCheck:
        case kRadio: {
            CGridCellBase* before = GetCellObject(row, col);
            // Compared before the exchange, since afterwards the classes are equal. Only a cell
            // that has just become a check or radio cell gets the read-only state and back colour;
            // a repeated call leaves looks set since then alone.
            const bool exchanged = before && before->GetRuntimeClass() != qvicells::ClassOf(type);
            ExchangeCellClass(row, col, qvicells::ClassOf(type));
            if (exchanged) {
                SetStateAt(row, col, GetStateAt(row, col) | grid::kStateReadOnly);
                SetBackColourAt(row, col, kReadOnlyBack);
            }
            MakeInfo(row, col)->type = type;
            break;
        }
        case kCombo:
        case kDropList:
            ExchangeCellClass(row, col, qvicells::ClassOf(type));
            // Set even when no object was exchanged: between kCombo and kDropList the class stays
            // the same and the style is the whole difference.
            qvicells::SetComboStyle(GetCellObject(row, col), type == kCombo ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
            MakeInfo(row, col)->type = type;
            break;
        case kButton: {
            CGridCellBase* before = GetCellObject(row, col);
            const bool exchanged = before && before->GetRuntimeClass() != qvicells::ClassOf(type);
            ExchangeCellClass(row, col, qvicells::ClassOf(type));
            // As with check cells, state, format and colour are set just once, when the cell
            // becomes a button.
            if (exchanged) {
                SetStateAt(row, col, GetStateAt(row, col) | grid::kStateReadOnly);
                SetFormatAt(row, col, kCentredFormat);
                SetBackColourAt(row, col, kDefaultColour);
            }
            MakeInfo(row, col)->type = type;
            break;
        }
        case kRich:
            ExchangeCellClass(row, col, qvicells::ClassOf(type));
            MakeInfo(row, col)->type = type;
            break;
        default:
            break;  // no cell type
    }
    // Read back from the descriptor, so an unknown code gives the type the cell had before, or
    // kText.
    return TypeOf(row, col);
}

int CQVIGridCtrl::GetCellType(int row, int col) const { return TypeOf(row, col); }

// A null format is stored as an empty one: with an empty print format the number is written as
// empty text, with an empty scan format it is read as 0. The factor must not be 0, because
// GetCellDouble divides by it.
void CQVIGridCtrl::SetCellFormat(int row, int col, const char* scan, const char* print, double factor) {
    cellInfo* info = FindInfo(row, col);
    if (!info || (info->type != kInt && info->type != kDouble && info->type != kCDouble)) return;
    info->scanFormat = scan ? scan : "";
    info->printFormat = print ? print : "";
    info->factor = factor;
}

// A given print format also puts the factor back to 1, so a factor has to be set after this call.
void CQVIGridCtrl::SetCellTypeFormat(int row, int col, int type, const std::string& print) {
    SetCellType(row, col, type);
    if (!print.empty()) {
        SetCellFormat(row, col, "%lf", print.c_str(), 1.0);
        // SetCellFormat was given "%lf" for all number types, but an integer cell is read into a
        // long and needs "%ld" again.
        if (cellInfo* info = FindInfo(row, col); info && info->type == kInt) info->scanFormat = "%ld";
    }
    // Alignment 0 goes to texts, combos and rich text, 1 to the rest: numbers, check boxes, radio
    // buttons and buttons.
    const bool left = type == kText || type == kCombo || type == kDropList || type == kRich;
    SetCellAlignment(row, col, left ? 0 : 1);
}

// --- formatting ----------------------------------------------------------------------------------------

// Written whole, however long ("%.2lf" of 1e300 has more than 300
// characters): a number cut short would be read back as another.
std::string CQVIGridCtrl::FormatInt(const cellInfo& info, long n) const {
    // The print format is the program's; a long goes only where it asks for one.
    const bool asLong = info.printFormat.find('l') != std::string::npos;
    // The first snprintf only measures, the second writes. For 42 and "%ld" the length is 2, the
    // buffer takes 3 characters with the closing zero, and the resize cuts it back to "42". The
    // argument's type has to fit the format, hence the two branches.
    const int length = asLong ? std::snprintf(nullptr, 0, info.printFormat.c_str(), n)
                              : std::snprintf(nullptr, 0, info.printFormat.c_str(), static_cast<int>(n));
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    if (asLong)
        std::snprintf(text.data(), text.size(), info.printFormat.c_str(), n);
    else
        std::snprintf(text.data(), text.size(), info.printFormat.c_str(), static_cast<int>(n));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Measures and writes like FormatInt. The format must take one double; an empty format or a failed
// conversion gives an empty text.
std::string CQVIGridCtrl::FormatDouble(const std::string& format, double x) const {
    const int length = std::snprintf(nullptr, 0, format.c_str(), x);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), x);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void CQVIGridCtrl::SetUnderline(int row, int col, BOOL underline) {
    const LOGFONT* current = GetFontAt(row, col);
    if (!current) return;
    // Works on a copy of the whole font, so that face, height and weight stay as they are and just
    // the underline changes.
    LOGFONT font = *current;
    font.lfUnderline = underline ? 1 : 0;
    SetFontAt(row, col, &font);
}

// --- getters ---------------------------------------------------------------------------------------------

std::string CQVIGridCtrl::GetCellText(int row, int col) {
    StopEditing();
    return FindInfo(row, col) ? std::string() : GetTextAt(row, col);
}

int CQVIGridCtrl::GetCellInt(int row, int col) {
    StopEditing();
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != kInt) return 0;
    long n = 0;
    // An integer cell has no use for the factor: the number in the text is the value. A text that
    // does not read gives 0.
    return ScanLong(GetTextAt(row, col), info->scanFormat, n) ? static_cast<int>(n) : 0;
}

double CQVIGridCtrl::GetCellDouble(int row, int col) {
    StopEditing();
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != kDouble) return 0.0;
    double x = 0.0;
    if (!ScanDouble(CommasToPoints(GetTextAt(row, col)), info->scanFormat, x)) return 0.0;
    // Undoes the factor of SetCellDouble: with factor 100 a value of 0.25 stands as 25 in the cell
    // and is read back as 0.25.
    return x / info->factor;
}

CDouble CQVIGridCtrl::GetCellCDouble(int row, int col) {
    StopEditing();
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != kCDouble) return CDouble();
    // The held CDouble goes before the text, which shows just its number, rounded by the print
    // format.
    if (info->value) return *info->value;
    double x = 0.0;
    // The result needs no test: x stays 0 when the text does not read.
    ScanDouble(CommasToPoints(GetTextAt(row, col)), info->scanFormat, x);
    return CDouble(x);
}

int CQVIGridCtrl::GetCheck(int row, int col) {
    StopEditing();
    // The type is tested first because qvicells::GetCheck would answer for a radio cell as well.
    return TypeOf(row, col) == kCheck ? qvicells::GetCheck(GetCellObject(row, col)) : 0;
}

int CQVIGridCtrl::GetRadio(int row, int col) {
    StopEditing();
    return TypeOf(row, col) == kRadio ? qvicells::GetCheck(GetCellObject(row, col)) : 0;
}

std::string CQVIGridCtrl::GetComboText(int row, int col) {
    StopEditing();
    const int type = TypeOf(row, col);
    return type == kCombo || type == kDropList ? GetTextAt(row, col) : std::string();
}

int CQVIGridCtrl::GetComboIndex(int row, int col) {
    StopEditing();
    const int type = TypeOf(row, col);
    if (type != kCombo && type != kDropList) return -1;
    std::vector<std::string> options;
    qvicells::GetOptions(GetCellObject(row, col), options);
    const std::string text = GetTextAt(row, col);
    // Searched from the end, so of equal options the last one counts: with options A, B, A the
    // text A gives 2. A text typed into an editable combo that is no option gives -1.
    for (int i = static_cast<int>(options.size()) - 1; i >= 0; --i)
        if (options[static_cast<size_t>(i)] == text) return i;
    return -1;
}

std::string CQVIGridCtrl::GetButtonText(int row, int col) {
    StopEditing();
    return TypeOf(row, col) == kButton ? GetTextAt(row, col) : std::string();
}

std::string CQVIGridCtrl::GetRichText(int row, int col) {
    StopEditing();
    return TypeOf(row, col) == kRich ? GetTextAt(row, col) : std::string();
}

void CQVIGridCtrl::GetComboItems(int row, int col, std::vector<std::string>& out) {
    StopEditing();
    const int type = TypeOf(row, col);
    // For a cell of another type the caller's vector is left as it was.
    if (type == kCombo || type == kDropList) qvicells::GetOptions(GetCellObject(row, col), out);
}

// --- setters ---------------------------------------------------------------------------------------------

std::string CQVIGridCtrl::SetCellText(int row, int col, const std::string& text) {
    // No type is tested: the text goes into any cell as it stands, and a descriptor is not
    // touched.
    std::string before = GetTextAt(row, col);
    SetTextAt(row, col, text.c_str());
    return before;
}

int CQVIGridCtrl::SetCellInt(int row, int col, int n) {
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != kInt) return 0;
    // Reading the previous value also ends a pending edit, so the editor is closed before the new
    // text goes in. The other setters that read through a typed getter gain the same.
    const int before = GetCellInt(row, col);
    SetTextAt(row, col, FormatInt(*info, n).c_str());
    return before;
}

double CQVIGridCtrl::SetCellDouble(int row, int col, double x) {
    const cellInfo* info = FindInfo(row, col);
    if (!info || info->type != kDouble) return 0.0;
    const double before = GetCellDouble(row, col);
    // The text is the cell's only store of the value, so the print format limits its precision:
    // 1234567 written with "%lg" stands as 1.23457e+06 and is read back as 1234570.
    SetTextAt(row, col, FormatDouble(info->printFormat, x * info->factor).c_str());
    return before;
}

CDouble CQVIGridCtrl::SetCellCDouble(int row, int col, const CDouble& v) {
    cellInfo* info = FindInfo(row, col);
    if (!info || info->type != kCDouble) return CDouble();
    // A copy, taken before the held object is replaced on the next line.
    CDouble before = GetCellCDouble(row, col);
    info->value = std::make_unique<CDouble>(v);
    SetTextAt(row, col, FormatDouble(info->printFormat, info->value->GetValue()).c_str());
    // The underline marks a value whose m_plain is not set. It is set or removed at every write,
    // so the mark of the former value does not stay behind.
    SetUnderline(row, col, info->value->m_plain ? FALSE : TRUE);
    return before;
}

int CQVIGridCtrl::SetCheck(int row, int col, int n) {
    if (TypeOf(row, col) != kCheck) return 0;
    return qvicells::SetCheck(GetCellObject(row, col), n);
}

int CQVIGridCtrl::SetRadio(int row, int col, int n) {
    if (TypeOf(row, col) != kRadio) return 0;
    return qvicells::SetCheck(GetCellObject(row, col), n);
}

std::string CQVIGridCtrl::SetComboText(int row, int col, const std::string& text) {
    const int type = TypeOf(row, col);
    if (type != kCombo && type != kDropList) return std::string();
    std::string before = GetComboText(row, col);
    // The text is not compared with the options, not even for a drop-down list; GetComboIndex
    // gives -1 for one that is not among them.
    SetTextAt(row, col, text.c_str());
    return before;
}

int CQVIGridCtrl::SetComboIndex(int row, int col, int n) {
    const int type = TypeOf(row, col);
    if (type != kCombo && type != kDropList) return -1;
    const int before = GetComboIndex(row, col);
    std::vector<std::string> options;
    qvicells::GetOptions(GetCellObject(row, col), options);
    // An index past the last option changes nothing: with three options, 3 leaves the text alone,
    // while -1 empties it.
    if (n >= 0 && n < static_cast<int>(options.size()))
        SetTextAt(row, col, options[static_cast<size_t>(n)].c_str());
    else if (n == -1)
        SetTextAt(row, col, "");
    return before;
}

void CQVIGridCtrl::SetComboItems(int row, int col, const std::vector<std::string>& items) {
    const int type = TypeOf(row, col);
    if (type == kCombo || type == kDropList) qvicells::SetOptions(GetCellObject(row, col), items);
}

std::string CQVIGridCtrl::SetButtonText(int row, int col, const std::string& text) {
    if (TypeOf(row, col) != kButton) return std::string();
    std::string before = GetButtonText(row, col);
    SetTextAt(row, col, text.c_str());
    return before;
}

std::string CQVIGridCtrl::SetRichText(int row, int col, const std::string& text) {
    // Other setters refuse a cell of another type; this one makes the cell a rich one first. The
    // order matters, since GetRichText gives an empty string for other types.
    SetCellType(row, col, kRich);
    std::string before = GetRichText(row, col);
    // The markup is stored as given; its conversion to RTF belongs to the cell's drawing.
    SetTextAt(row, col, text.c_str());
    return before;
}

// --- variables -------------------------------------------------------------------------------------------

std::string CQVIGridCtrl::ReadCellText(int row, int col, std::string& var, BOOL onlyEditable) {
    // The pattern of the Read calls: the variable takes the cell's value unless onlyEditable is
    // set and the cell takes no input; what the variable then holds is also the result. Getters
    // answer neutrally for a wrong type, so the variable becomes 0 or empty in that case.
    if (!onlyEditable || IsCellEditable(row, col)) var = GetCellText(row, col);
    return var;
}

int CQVIGridCtrl::ReadCellInt(int row, int col, int& var, BOOL onlyEditable) {
    if (!onlyEditable || IsCellEditable(row, col)) var = GetCellInt(row, col);
    return var;
}

double CQVIGridCtrl::ReadCellDouble(int row, int col, double& var, BOOL onlyEditable) {
    if (!onlyEditable || IsCellEditable(row, col)) var = GetCellDouble(row, col);
    return var;
}

CDouble CQVIGridCtrl::ReadCellCDouble(int row, int col, CDouble& var, BOOL onlyEditable) {
    if (!onlyEditable || IsCellEditable(row, col)) var = GetCellCDouble(row, col);
    return var;
}

// Serves temporaries, which cannot bind to the reference of the other overload. The passed value
// is a copy, so the caller has to use the result.
CDouble CQVIGridCtrl::ReadCellCDouble(int row, int col, CDouble value) {
    return IsCellEditable(row, col) ? GetCellCDouble(row, col) : value;
}

int CQVIGridCtrl::ReadCheck(int row, int col, int& var, BOOL onlyEditable) {
    if (!onlyEditable || IsCellEditable(row, col)) var = GetCheck(row, col);
    return var;
}

bool CQVIGridCtrl::ReadCheck(int row, int col, bool& var, BOOL onlyEditable) {
    if (!onlyEditable || IsCellEditable(row, col)) var = GetCheck(row, col) != 0;
    return var;
}

int CQVIGridCtrl::ReadRadio(int row, int col, int& var, BOOL onlyEditable) {
    if (!onlyEditable || IsCellEditable(row, col)) var = GetRadio(row, col);
    return var;
}

bool CQVIGridCtrl::ReadRadio(int row, int col, bool& var, BOOL onlyEditable) {
    if (!onlyEditable || IsCellEditable(row, col)) var = GetRadio(row, col) != 0;
    return var;
}

int CQVIGridCtrl::ReadComboIndex(int row, int col, int& var, BOOL onlyEditable) {
    if (!onlyEditable || IsCellEditable(row, col)) var = GetComboIndex(row, col);
    return var;
}

std::string CQVIGridCtrl::ReadComboText(int row, int col, std::string& var, BOOL onlyEditable) {
    if (!onlyEditable || IsCellEditable(row, col)) var = GetComboText(row, col);
    return var;
}

std::string CQVIGridCtrl::WriteCellText(int row, int col, const std::string& var, BOOL onlyEditable) {
    // Emptied through SetCellText, so the previous text is still returned; the number and combo
    // versions return 0 or an empty value here.
    if (onlyEditable && !IsCellEditable(row, col)) return SetCellText(row, col, "");
    return SetCellText(row, col, var);
}

int CQVIGridCtrl::WriteCellInt(int row, int col, const int& var, BOOL onlyEditable) {
    if (onlyEditable && !IsCellEditable(row, col)) {
        // Written directly, since SetCellInt would put the digits of a number there: a 0 instead
        // of an empty cell.
        SetTextAt(row, col, "");
        return 0;
    }
    return SetCellInt(row, col, var);
}

double CQVIGridCtrl::WriteCellDouble(int row, int col, const double& var, BOOL onlyEditable) {
    if (onlyEditable && !IsCellEditable(row, col)) {
        SetTextAt(row, col, "");
        return 0.0;
    }
    return SetCellDouble(row, col, var);
}

CDouble CQVIGridCtrl::WriteCellCDouble(int row, int col, const CDouble& var, BOOL onlyEditable) {
    if (onlyEditable && !IsCellEditable(row, col)) {
        SetTextAt(row, col, "");
        return CDouble();
    }
    return SetCellCDouble(row, col, var);
}

std::string CQVIGridCtrl::WriteComboText(int row, int col, const std::string& var, BOOL onlyEditable) {
    if (onlyEditable && !IsCellEditable(row, col)) {
        SetTextAt(row, col, "");
        return std::string();
    }
    return SetComboText(row, col, var);
}

int CQVIGridCtrl::WriteCheck(int row, int col, const int& var, BOOL onlyEditable) {
    // A state has no empty form, so a cell without input keeps its own, and 0 is returned whatever
    // that is.
    if (onlyEditable && !IsCellEditable(row, col)) return 0;
    return SetCheck(row, col, var);
}

int CQVIGridCtrl::WriteCheck(int row, int col, const bool& var, BOOL onlyEditable) {
    const int n = var ? 1 : 0;
    // The int copy selects the other overload; passing the bool on would call this function again
    // without end.
    return WriteCheck(row, col, n, onlyEditable);
}

int CQVIGridCtrl::WriteRadio(int row, int col, const int& var, BOOL onlyEditable) {
    if (onlyEditable && !IsCellEditable(row, col)) return 0;
    return SetRadio(row, col, var);
}

int CQVIGridCtrl::WriteRadio(int row, int col, const bool& var, BOOL onlyEditable) {
    // Goes through an int for the same reason as in WriteCheck.
    const int n = var ? 1 : 0;
    return WriteRadio(row, col, n, onlyEditable);
}

int CQVIGridCtrl::WriteComboIndex(int row, int col, const int& var, BOOL onlyEditable) {
    if (onlyEditable && !IsCellEditable(row, col)) return 0;
    return SetComboIndex(row, col, var);
}

// For a cell without input the flag decides between emptying the text and keeping it; both return
// a default CDouble.
CDouble CQVIGridCtrl::WriteEditableCDouble(int row, int col, const CDouble& v, BOOL clear) {
    if (IsCellEditable(row, col)) return SetCellCDouble(row, col, v);
    if (clear) SetTextAt(row, col, "");
    return CDouble();
}

// --- change tests ----------------------------------------------------------------------------------------

BOOL CQVIGridCtrl::ReadIntValue(int row, int col, int old, BOOL onlyEditable) {
    // Starting from the old value makes a cell skipped by onlyEditable count as unchanged.
    int now = old;
    switch (TypeOf(row, col)) {
        case kCheck: ReadCheck(row, col, now, onlyEditable); break;
        case kCombo:
        // Combos are compared by option index, so a typed text that is no option counts as -1.
        case kDropList: ReadComboIndex(row, col, now, onlyEditable); break;
        case kRadio: ReadRadio(row, col, now, onlyEditable); break;
        default: ReadCellInt(row, col, now, onlyEditable); break;
    }
    return now != old ? TRUE : FALSE;
}

BOOL CQVIGridCtrl::ReadDoubleValue(int row, int col, double old, BOOL onlyEditable) {
    return ReadCDoubleValue(row, col, CDouble(old), onlyEditable);
}

BOOL CQVIGridCtrl::ReadCDoubleValue(int row, int col, CDouble old, BOOL onlyEditable) {
    CDouble now = old;
    ReadCellCDouble(row, col, now, onlyEditable);
    // Equality is that of CDouble's own operator, and just == is asked of it.
    return old == now ? FALSE : TRUE;
}

BOOL CQVIGridCtrl::ReadTextValue(int row, int col, std::string old, BOOL onlyEditable) {
    std::string now = old;
    ReadCellText(row, col, now, onlyEditable);
    return now != old ? TRUE : FALSE;
}
