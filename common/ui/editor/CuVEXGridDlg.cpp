/*
 * Edits a table's column widths and its row and column counts on a list of parsed RTF rows, with a
 * drawn preview as the working surface. The page commands parse RTF text into the rows, run the
 * dialog, and after OK write the rows back into the same text and stream it into the editor.
 * Inside the dialog the operations change the rows directly and then redraw from them, so Cancel
 * only has to drop the dialog. Column positions are right edges in twips counted from the left of
 * the table, while templates and the page's table defaults hold widths. Picking, dragging and the
 * column menu all go through selectedObject, whose number ranges are fixed by the drawing code.
 */
#include "ui/editor/CuVEXGridDlg.h"

#include <algorithm>
#include <cstdio>

#include "calcdoc/CuVEXSubData.h"
#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "qvdom/qvdom.h"
#include "system/CCurrentDirGuard.h"
#include "system/CFileSystem.h"
#include "system/Folders.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/CFileDialog.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"
#include "winsys/paths.h"

namespace {

constexpr int kLeastColumn = 50;  // twips a changed first or last column keeps at least

std::string Tr(const char* text) { return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "GridDlg", text); }

}  // namespace

// An inch has 2.54 cm or 1440 twips, and adding 0.5 before the cut rounds a positive length to the
// nearest twip: 1 cm is 566.93 and becomes 567. The way back does not round, so 567 twips read as
// 1.000125 cm.
int CmToTwips(double cm) { return static_cast<int>(cm / 2.54 * 1440 + 0.5); }
double TwipsToCm(int twips) { return twips / 1440.0 * 2.54; }

void RegisterGridDialogResources() {
    static bool done = false;
    if (done) return;
    done = true;
    win::DialogTemplate t = win::DialogBuilder("Tabelle", 517, 340).Build();
    // The label 1016 and the list 1018 are empty here; DrawPreview writes the label and
    // OnInitDialog adds the list entries.
    t.items = {
        win::GroupBox("Gesamtbreite", IDC_STATIC, 7, 4, 250, 60),
        win::LText("", 1016, 14, 16, 120, 10),
        win::EditText(1017, 140, 14, 50, 13),
        win::LText("Spaltenbreiten:", IDC_STATIC, 14, 32, 60, 10),
        win::ComboBox(1018, 80, 30, 110, 60),
        win::PushButton("Gesamtbreite jetzt ändern", 1019, 14, 46, 110, 14),
        win::GroupBox("Zeilen / Spalten", IDC_STATIC, 262, 4, 150, 60),
        win::LText("Anzahl Zeilen:", IDC_STATIC, 269, 16, 60, 10),
        win::EditText(11550, 335, 14, 30, 13),
        win::LText("Anzahl Spalten:", IDC_STATIC, 269, 32, 60, 10),
        win::EditText(11549, 335, 30, 30, 13),
        win::PushButton("Jetzt ändern", 1021, 269, 46, 60, 14),
        win::DefPushButton("Einfügen", IDOK, 440, 7, 70, 14),
        win::PushButton("Abbrechen", IDCANCEL, 440, 24, 70, 14),
        win::PushButton("Als Vorlage speichern", 11555, 440, 41, 70, 14),
        win::PushButton("Tabellenvorlage laden", 11556, 440, 58, 70, 14),
    };
    win::DialogItem help = win::PushButton("Hilfe", 1022, 420, 58, 15, 14);
    help.hidden = true;
    t.items.push_back(help);
    win::RegisterDialogTemplate(nullptr, CuVEXGridDlg::IDD, t);
}

IMPLEMENT_DYNAMIC(CuVEXGridDlg, CDialog)

CuVEXGridDlg::CuVEXGridDlg(CWnd* parent) : CDialog(IDD, parent) { RegisterGridDialogResources(); }

std::string CuVEXGridDlg::TemplateFolder() { return GetCommonDataFolder() + "\\vorlagen\\Tabellenvorlagen\\"; }

void CuVEXGridDlg::Tell(const char* text) { ::MessageBox(m_hWnd, Tr(text), kEditorCaption, MB_OK | MB_ICONINFORMATION); }

void CuVEXGridDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, 1016, widthLabel);
    DDX_Text(dx, 1017, newWidth);
    // widthMode is the list position: 0 spreads a new total width over the columns, 1 changes the
    // first column, 2 the last. ChangeTotalWidth relies on this order of the entries.
    DDX_CBIndex(dx, 1018, widthMode);
    DDX_Text(dx, 11549, columnCount);
    DDX_Text(dx, 11550, rowCount);
}

BOOL CuVEXGridDlg::OnInitDialog() {
    // The entries have to be in the list before UpdateData(FALSE), because DDX_CBIndex can select
    // only an entry that exists. A list that already has entries is not filled twice.
    if (auto* modes = static_cast<CComboBox*>(GetDlgItem(1018)); modes && modes->GetCount() == 0)
        for (const char* m : {"Alle gleichmäßig", "Erste Spalte ändern", "Letzte Spalte ändern"}) modes->AddString(m);
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_uVEX", "GridDlg", m_hWnd);
    UpdateData(FALSE);
    selectedObject = 0;
    CRect area(7, 70, 510, 333);
    // The rectangle is given in dialog units like the template and converted to pixels, so the
    // preview keeps its place below the controls at other font sizes.
    MapDialogRect(&area);
    preview.Create("", "", WS_CHILD | WS_VISIBLE | WS_BORDER, area, this, kPreview);
    // The preview reports a drag with its distance in cm, a picked object with its number, and a
    // chosen menu entry with its id; each handler passes this to one method of the dialog.
    preview.SetEventMap({.onEvent2 =
                             [this](double dx, double) {
                                 DragEdge(dx);
                                 return TRUE;
                             },
                         .onEvent3 =
                             [this](LONG object, double, double, BOOL, BOOL) {
                                 Select(object);
                                 return TRUE;
                             },
                         .onEvent7 =
                             [this](LONG id) {
                                 ColumnCommand(id);
                                 return TRUE;
                             }});
    preview.SetMouseNavigation(TRUE);
    DrawPreview();
    preview.SetViewWindow(0, 0, 0, 0);
    return TRUE;
}

BOOL CuVEXGridDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case 1019: ChangeTotalWidth(); return TRUE;
            case 1021: ApplyCounts(); return TRUE;
            case 11556: LoadTemplate(); return TRUE;
            case 11555: SaveTemplate(); return TRUE;
            case 1022: CuVEXSubDlg::OpenHelp("/Tabellen.htm"); return TRUE;
            default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The smaller of the stated cell count and the number of edges, so callers can index cellRight of
// the first row with it even where the two differ. It is 0 for a table without rows.
int CuVEXGridDlg::ColumnsOfFirstRow() const {
    if (rows.empty()) return 0;
    return std::min(rows[0].cellCount, static_cast<int>(rows[0].cellRight.size()));
}

void CuVEXGridDlg::DrawPreview() {
    if (!preview.m_hWnd) return;
    preview.Clear();
    if (rows.empty()) {
        preview.Refresh();
        return;
    }
    // Fetches what the user has typed, because the transfer back at the end writes all fields and
    // would otherwise wipe an unapplied width or mode. The counts are then replaced by those of
    // the rows, so a caller that sets members itself has to send them to the controls first.
    UpdateData(TRUE);
    const int nC = ColumnsOfFirstRow();
    // The edges in cm with a leading 0: right edges of 1440 and 2880 twips give 0, 2.54 and 5.08.
    // The total width W scales the handles through u, here 0.635, so they keep their proportion to
    // the table.
    std::vector<double> x(nC + 1, 0.0);
    for (int j = 1; j <= nC; ++j) x[j] = TwipsToCm(rows[0].cellRight[j - 1]);
    const double W = x[nC], u = W * 0.125;
    // Counting stops at the first deleted row, which fits ApplyCounts, as it flags rows only from
    // the end. Each row is drawn 0.5 cm high, whatever its real height.
    int nR = 0;
    while (nR < static_cast<int>(rows.size()) && !rows[nR].deleted) ++nR;
    const double H = nR * 0.5;

    // The first argument numbers the parts drawn next. With nC columns, 1 to nC are the columns,
    // nC + 1 to 2 * nC - 1 the inner edges, then four outer borders and the inner grid. For three
    // columns these are 1 to 3, 4 and 5, 6 to 9, and 10. Select, DragEdge and ColumnCommand test
    // these same ranges, so a change here must be made there as well.
    preview.SetTextBackground(2 * nC + 4, 0);
    preview.SetPen(0xC0C0C0, 3, 0, TRUE);
    for (int d = 1; d < nR; ++d) preview.DrawLine(x[0], d * 0.5, x[nC], d * 0.5);
    for (int j = 1; j < nC; ++j) preview.DrawLine(x[j], 0, x[j], H);
    preview.SetPen(0, 0, 0, TRUE);
    preview.SetTextBackground(2 * nC, 0);
    preview.DrawLine(0, 0, 0, H);
    preview.SetTextBackground(2 * nC + 1, 0);
    preview.DrawLine(x[nC], 0, x[nC], H);
    preview.SetTextBackground(2 * nC + 2, 0);
    preview.DrawLine(0, H, x[nC], H);
    preview.SetTextBackground(2 * nC + 3, 0);
    preview.DrawLine(0, 0, x[nC], 0);
    // The handle below the column and the rectangle over its whole area carry the same number j,
    // so either one stands for the column.
    for (int j = 1; j <= nC; ++j) {
        const double c = (x[j - 1] + x[j]) / 2;
        preview.SetTextBackground(j, 0);
        preview.SetPen(0, 0, 3, TRUE);
        preview.DrawLine(c, H, c, H + 0.3 * u);
        preview.DrawArc(c, H + 0.4 * u, c + 0.1 * u, H + 0.4 * u, c + 0.1 * u, H + 0.4 * u);
        preview.SetPen(0, 4, 3, TRUE);
        preview.DrawRectangle(x[j - 1], 0, x[j], H);
    }
    // An inner edge gets a stem above the table with a small double arrow, whose two heads are
    // drawn by the inner loop at 0.1 * u to the left and right.
    for (int f = 1; f < nC; ++f) {
        preview.SetTextBackground(nC + f, 3);
        preview.SetPen(0, 0, 0, TRUE);
        preview.DrawLine(x[f], 0, x[f], -0.5 * u);
        preview.DrawLine(x[f] - 0.1 * u, -0.4 * u, x[f] + 0.1 * u, -0.4 * u);
        for (double side : {-1.0, 1.0}) {
            preview.DrawLine(x[f] + side * 0.1 * u, -0.4 * u, x[f] + side * 0.05 * u, -0.45 * u);
            preview.DrawLine(x[f] + side * 0.1 * u, -0.4 * u, x[f] + side * 0.05 * u, -0.35 * u);
        }
    }
    // Number 0 is outside the ranges for columns and edges, so the dimension lines stand for
    // neither.
    preview.SetTextBackground(0, 0);
    preview.FitView();
    preview.SetPen(0, 0, 0, FALSE);
    for (int j = 0; j < nC; ++j)
        preview.DrawDimension(x[j], -u, x[j + 1], -u, 0, -1, 0.2 * u, 0.1 * u, "", 2, FALSE, 0);
    // The total width is drawn 0.5 cm beyond the row of single column widths, so the two do not
    // overlap.
    preview.DrawDimension(x[0], -u - 0.5, x[nC], -u - 0.5, 0, -1, 0.2 * u, 0.1 * u, "", 2, FALSE, 0);
    char label[128];
    // The translated text is itself the format, so a translation has to keep exactly one
    // floating-point conversion. Text beyond 127 characters is cut off.
    std::snprintf(label, sizeof label, Tr("Aktuell: %.1lf cm ändern auf:").c_str(), W - x[0]);
    widthLabel = label;
    rowCount = nR;
    columnCount = nC;
    UpdateData(FALSE);
    preview.Refresh();
}

void CuVEXGridDlg::Select(LONG object) {
    selectedObject = object;
    // Redrawing clears the preview, so the highlight and the menu entries have to be added after
    // it.
    DrawPreview();
    preview.SetObjectStyle(object, 0x404040, 1, 1);
    const int nC = ColumnsOfFirstRow();
    if (object >= 1 && object <= nC) {
        // The offset names the action and the rest the column: for column 2 the ids are 1002, 2002
        // and 3002. ColumnCommand reads only the action from the id and takes the column from
        // selectedObject.
        preview.AddMenuItem(Tr("Spalte löschen"), object + 1000, TRUE, FALSE);
        preview.AddMenuItem(Tr("Spalte einfügen LINKS"), object + 2000, TRUE, FALSE);
        preview.AddMenuItem(Tr("Spalte einfügen RECHTS"), object + 3000, TRUE, FALSE);
    }
}

void CuVEXGridDlg::DragEdge(double dx) {
    const int nC = ColumnsOfFirstRow();
    // Only inner edges can be dragged. With three columns these are the objects 4 and 5; the outer
    // border is changed through the total width.
    if (rows.empty() || selectedObject <= nC || selectedObject >= 2 * nC) return;
    const int k = selectedObject - nC;  // the edge between columns k and k + 1
    const int d = CmToTwips(dx);
    // every row must have the edge and keep both neighbouring columns wider than nothing
    for (const Row& row : rows) {
        // The edge is cellRight[k - 1]. With edges 1000, 2000, 3000 and k = 2, a move of 900 gives
        // 1000, 2900, 3000, while a move of 1000 is refused because the third column would vanish.
        // Checking all rows before the second loop keeps them from being changed in part.
        const std::vector<int>& e = row.cellRight;
        if (static_cast<int>(e.size()) <= k) return;
        if (k == 1 && e[0] + d <= 0) return;
        if (k > 1 && e[k - 1] + d <= e[k - 2]) return;
        if (e[k] <= e[k - 1] + d) return;
    }
    for (Row& row : rows) row.cellRight[k - 1] += d;
    // Goes through Select rather than DrawPreview, so the edge stays highlighted and can be
    // dragged again.
    Select(selectedObject);
}

void CuVEXGridDlg::ColumnCommand(LONG id) {
    const int s = selectedObject;
    const int nC = ColumnsOfFirstRow();
    if (s < 1 || s > nC) return;
    // only when every row has the column
    for (const Row& row : rows)
        if (static_cast<int>(row.cellRight.size()) < s || static_cast<int>(row.cellTexts.size()) < s) return;
    // The first column has no edge to its left, so its right edge is already its width. The
    // callers ask for the width before they insert, since the indexes shift afterwards.
    auto width = [s](const Row& row) { return s == 1 ? row.cellRight[0] : row.cellRight[s - 1] - row.cellRight[s - 2]; };
    if (id > 1000 && id < 2000) {
        if (nC == 1) return;  // a table keeps one column at least
        for (Row& row : rows) {
            row.cellCount -= 1;
            // The other edges keep their place, so the next column takes over the space: deleting
            // column 2 from 1000, 2000, 3000 leaves 1000, 3000. Deleting the last column makes the
            // table narrower instead.
            row.cellRight.erase(row.cellRight.begin() + (s - 1));
            row.cellTexts.erase(row.cellTexts.begin() + (s - 1));
        }
        // The old number would now mean the next column, or none at all.
        selectedObject = 0;
    } else if (id > 2000 && id < 3000) {
        for (Row& row : rows) {
            const int w = width(row);
            // The column is split and the table keeps its width: with edges 1000, 3000 and column
            // 2 chosen, the new edge is 3000 - 1000 = 2000. The new cell becomes the left half and
            // the old text moves right.
            row.cellRight.insert(row.cellRight.begin() + (s - 1), row.cellRight[s - 1] - w / 2);
            row.cellTexts.insert(row.cellTexts.begin() + (s - 1), " ");
            row.cellCount += 1;
        }
    } else if (id > 3000 && id < 4000) {
        for (Row& row : rows) {
            const int w = width(row);
            // The right edge is doubled first and the old one then moved back by half the width,
            // so the new cell is the right half and the old text stays in place.
            row.cellRight.insert(row.cellRight.begin() + s, row.cellRight[s - 1]);
            row.cellRight[s - 1] -= w / 2;
            row.cellTexts.insert(row.cellTexts.begin() + s, "");
            row.cellCount += 1;
        }
    } else {
        return;
    }
    DrawPreview();
}

void CuVEXGridDlg::ApplyCounts() {
    UpdateData(TRUE);
    // A negative count is not applied, and the redraw puts the real counts back into the fields. A
    // count of 0 leaves that direction unchanged.
    if (rowCount < 0 || columnCount < 0) {
        DrawPreview();
        return;
    }
    if (rowCount != 0) {
        const int n = static_cast<int>(rows.size());
        if (rowCount > n && n == 0) {
            Tell("Die Tabelle hat keine Zeile, deren Aufbau neue Zeilen übernehmen können.");
            return;
        }
        for (int i = n; i < rowCount; ++i) {
            // New rows copy the layout of the last one with blank texts. The start of -1 tells
            // WriteRows that the row has no place in the text yet.
            Row copy = rows[n - 1];
            for (std::string& text : copy.cellTexts) text = " ";
            copy.start = copy.end = -1;
            rows.push_back(copy);
        }
        // Surplus rows are flagged, not erased, because WriteRows needs their positions to remove
        // them from the text. Going from 5 rows to 3 and back to 5 therefore brings the old rows
        // back with their contents.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) rows[i].deleted = i < rowCount ? 0 : 1;
    }
    if (columnCount != 0 && !rows.empty() && columnCount != static_cast<int>(rows[0].cellRight.size())) {
        for (Row& row : rows) {
            const int d = static_cast<int>(row.cellRight.size());
            row.cellCount = columnCount;
            if (columnCount < d) {
                // Fewer columns cut the row off on the right; the remaining ones keep their
                // widths.
                row.cellRight.resize(columnCount);
                row.cellTexts.resize(std::min<std::size_t>(row.cellTexts.size(), columnCount));
            } else {
                const int base = d > 0 ? row.cellRight[d - 1] : 0;
                // Added columns are 1 cm wide each. The distance is converted as a whole, giving
                // base + 567 and base + 1134, so rounding errors do not add up over many columns.
                for (int j = d; j < columnCount; ++j) row.cellRight.push_back(base + CmToTwips(j - d + 1));
            }
            while (static_cast<int>(row.cellTexts.size()) < columnCount) row.cellTexts.push_back(" ");
        }
    }
    DrawPreview();
}

void CuVEXGridDlg::ChangeTotalWidth() {
    UpdateData(TRUE);
    if (rows.empty()) return;
    const int e = CmToTwips(newWidth);
    // 0.1 cm or less (as typed, or after rounding to twips) only redraws
    if (newWidth <= 0.1 || TwipsToCm(e) <= 0.1 || rows[0].cellRight.empty()) {
        DrawPreview();
        return;
    }
    // The first row's right edge counts as the present width, and its difference to the new one is
    // applied to all rows.
    const int h = rows[0].cellRight.back();
    const int diff = e - h;
    // every row is checked before any changes, so a refusal leaves the table as it was
    for (const Row& row : rows) {
        const std::vector<int>& edge = row.cellRight;
        // The test for h also protects the division by h in the proportional case.
        if (edge.empty() || (widthMode == 0 && h <= 0)) return Tell("Die Tabelle hat keine Spalten.");
        if (widthMode == 1 && edge[0] + diff < kLeastColumn)
            return Tell("Die erste Spalte ist zu schmal für die gewünschte Änderung");
        if (widthMode == 2 && (edge.size() < 2 || edge.back() + diff < edge[edge.size() - 2] + kLeastColumn))
            return Tell("Die letzte Spalte ist zu schmal für die gewünschte Änderung");
    }
    for (Row& row : rows) {
        std::vector<int>& edge = row.cellRight;
        if (widthMode == 0) {
            // With edges 1000, 3000 and a new width of 3500 this gives 1166, 3500. The product is
            // formed in 64 bits, since two large twip values can exceed an int.
            for (int& x : edge) x = static_cast<int>(static_cast<long long>(x) * e / h);
        } else if (widthMode == 1) {
            // Shifting all edges by the same amount changes only the first column: 1000, 3000
            // becomes 1500, 3500.
            for (int& x : edge) x += diff;
        } else if (widthMode == 2) {
            edge.back() += diff;
        }
    }
    DrawPreview();
}

void CuVEXGridDlg::LoadTemplate() {
    CCurrentDirGuard keep;
    CFileDialog dlg(TRUE, "*.ttp", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                    Tr("QV-uVEX Tabellenvorlagen|*.ttp||").c_str(), this);
    dlg.m_ofn.lpstrInitialDir = win::ToNativePath(TemplateFolder());
    if (dlg.DoModal() != IDOK) return;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(win::ToNativePath(dlg.GetPathName()));
    const QVDOMHANDLE root = doc ? QVDOM_GetRootElement(doc) : 0;
    const QVDOMHANDLE table = root ? QVDOM_FindFirstChild(root, "table") : 0;
    // A file that cannot be opened or has no table element ends here without a message, and the
    // document is closed if it was opened.
    if (!table) {
        if (doc) QVDOM_CloseDoc(doc);
        return;
    }
    CuVEXSubData::TableProp prop;
    prop.Load(table);
    QVDOM_CloseDoc(doc);
    // The loop below reads the first width without a further test, so an empty list must not get
    // through.
    if (prop.colWidths.empty()) return;
    rowCount = prop.nRow;
    columnCount = prop.nCol;
    const std::size_t n = prop.colWidths.size();
    for (Row& row : rows) {
        row.cellRight.resize(n);
        row.cellTexts.resize(n);
        row.cellCount = prop.nCol;
        row.cellRight[0] = prop.colWidths[0];
        // Adds the stored widths up to right edges: 1000, 2000, 500 become 1000, 3000, 3500.
        // SaveTemplate does the reverse.
        for (std::size_t j = 1; j < n; ++j) row.cellRight[j] = row.cellRight[j - 1] + prop.colWidths[j];
        for (std::string& text : row.cellTexts)
            if (text.empty()) text = " ";
    }
    // DrawPreview starts by reading the controls, so the loaded values have to be in them before
    // it is called.
    UpdateData(FALSE);
    DrawPreview();
}

void CuVEXGridDlg::SaveTemplate() {
    UpdateData(TRUE);
    if (rows.empty() || rows[0].cellRight.empty()) return;
    const std::vector<int>& edge = rows[0].cellRight;
    CuVEXSubData::TableProp prop;
    prop.nCol = columnCount;
    prop.nRow = rowCount;
    // the widths of the edges there are, also when a typed column count was not applied
    const int last = std::clamp(columnCount, 1, static_cast<int>(edge.size())) - 1;
    prop.nWidth = edge[last];
    prop.colWidths.clear();
    for (std::size_t i = 0; i < edge.size(); ++i) prop.colWidths.push_back(i == 0 ? edge[0] : edge[i] - edge[i - 1]);
    // A template carries the layout only, no cell texts.
    prop.defaultTexts.clear();
    CCurrentDirGuard keep;
    CFileDialog dlg(FALSE, "*.ttp", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                    Tr("QV-uVEX Tabellenvorlagen|*.ttp||").c_str(), this);
    dlg.m_ofn.lpstrInitialDir = win::ToNativePath(TemplateFolder());
    if (dlg.DoModal() != IDOK) return;
    const std::string path = dlg.GetPathName();
    if (CFileSystem().FileExists(path) &&
        ::MessageBox(m_hWnd, Tr("Die angegebene Datei existiert bereits. Überschreiben?"), kEditorCaption,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const QVDOMHANDLE doc = QVDOM_CreateDoc(path);
    const QVDOMHANDLE table = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "table");
    prop.Save(table);
    QVDOM_SaveDoc(doc);
    QVDOM_CloseDoc(doc);
}

// --- the page's operations --------------------------------------------------------------------------------

namespace {

// The rows written into text from the last to the first: a new row goes
// before the text's position "insertAt", an old one replaces its text
// (removed when it is flagged deleted).
void WriteRows(std::string& text, const std::vector<COleRichEditCtrl::CRtfTableRow>& rows, std::size_t insertAt) {
    // Going backwards keeps the positions of earlier rows valid while later text changes length.
    // New rows stand at the end of the list and are handled first: with A and B both inserted at
    // 50, B goes in first and A then lands before it. For this, insertAt has to lie behind the old
    // rows.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        std::string rtf;
        it->ToRtf(rtf);
        if (it->start < 0) {
            if (!it->deleted && insertAt <= text.size()) text.insert(insertAt, rtf);
            continue;
        }
        const std::size_t start = static_cast<std::size_t>(it->start);
        const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max(it->end, it->start)));
        // Has to come before the erase, because end is limited to the text length and end - start
        // would wrap around for a start beyond it.
        if (start > text.size()) continue;
        text.erase(start, end - start);
        if (!it->deleted) text.insert(start, rtf);
    }
}

}  // namespace

void CuVEXSubDlg::InsertNewTable() {
    if (!data) return;
    CuVEXGridDlg dlg(this);
    CuVEXSubData::TableProp& defaults = data->m_tableProp;
    dlg.columnCount = defaults.nCol;
    dlg.rowCount = defaults.nRow;
    std::string text;
    // A table with the default layout is built and parsed again, so the dialog gets rows with real
    // text positions and works just as it does for an existing table.
    BuildTableRtf(defaults.nRow, defaults.nCol, defaults.colWidths, {}, text);
    ParseTableRows(text, dlg.rows);
    if (dlg.DoModal() != IDOK) return;
    defaults.nCol = dlg.columnCount;
    defaults.nRow = dlg.rowCount;
    if (!dlg.rows.empty()) {
        const std::vector<int>& edge = dlg.rows[0].cellRight;
        defaults.colWidths.clear();
        // Turns the edges back into widths for the next new table, at most as many as the column
        // count, which may have been typed without being applied.
        for (std::size_t i = 0; i < edge.size() && static_cast<int>(i) < dlg.columnCount; ++i)
            defaults.colWidths.push_back(i == 0 ? edge[0] : edge[i] - edge[i - 1]);
    }
    // new rows go before the first paragraph end of the built table's document
    const std::size_t at = text.find("\\par}");
    WriteRows(text, dlg.rows, at == std::string::npos ? text.size() : at);
    CRtfBuffer rtf;
    rtf.SetText(text);
    edit.StreamInRtf(rtf, TRUE);
    edit.SetFocus();
}

void CuVEXSubDlg::ChangeSelectedTable() {
    CRtfBuffer selection;
    edit.StreamOutRtf(selection, TRUE);
    // The row positions refer to exactly this string, so it must stay unchanged between parsing
    // and WriteRows.
    std::string text = selection.GetText();
    CuVEXGridDlg dlg(this);
    if (ParseTableRows(text, dlg.rows) < 0) {
        ::MessageBox(m_hWnd, Translate("Verschachtelte Tabellen bitte in MS-WORD bearbeiten."), kEditorCaption,
                     MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (dlg.rows.empty()) {
        ::MessageBox(m_hWnd, Translate("Bitte zunächst die zu ändernde Tabelle markieren."), kEditorCaption,
                     MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (dlg.DoModal() != IDOK) return;
    // The last closing brace ends the RTF document, so added rows go just before it and behind all
    // existing rows.
    const std::size_t at = text.rfind('}');
    WriteRows(text, dlg.rows, at == std::string::npos ? text.size() : at);
    CRtfBuffer rtf;
    rtf.SetText(text);
    edit.StreamInRtf(rtf, TRUE);
    edit.SetFocus();
}
