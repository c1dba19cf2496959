/*
 * Runs the page around the rich edit control: it registers the page's resources, builds two
 * toolbars with combo boxes, and moves the document between the control and the data object as
 * RTF. Button, key and combo box commands reach the toolbars first, which forward them to the
 * page's OnCommand; what is not a combo box or the host button goes on to RunCommand. Selection
 * changes take the opposite way, from the control through OnNotify into UpdateFormatState and the
 * toolbars. Loading and recalculating both work through the RTF text in the data, so the data
 * pointer must be set before either has a document to work on.
 */
#include "ui/editor/CuVEXSubDlg.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "windowhelpers/CProgressDlg.h"
#include "frame/CRegSettings.h"
#include "windowhelpers/CMenuCreator.h"
#include "helpers/SmallHelpers.h"
#include "helpers/TextFunctions.h"
#include "lingora/lingora.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace {

// The szText buffer of the tool-tip structures has 80 elements, so 79 leaves one for the
// terminator.
constexpr int kMaxToolTip = 79;         // characters of a tool-tip text
// Counted in bytes, and applied to the German resource text before it is translated.
constexpr int kMaxToolTipResource = 255;
constexpr int kToolBarRoom = 50;        // pixels above the control for the two toolbars
constexpr double kPageWidth = 650.0;    // pixels of the formatting rectangle at 100 %
constexpr int kLeastZoom = 10, kMostZoom = 250;  // zoom texts outside (10, 250) are ignored

// Check buttons: indices of the first toolbar and of the second.
constexpr int kFirstChecks[] = {18, 19, 20, 21, 22, 23, 24};
// Positions count the 0 entries of the id lists too: in the second toolbar 5 to 8 are 11506,
// 11507, 11509 and 11528. Adding or moving a button in RegisterEditorPageResources means adjusting
// both index lists.
constexpr int kSecondChecks[] = {5, 6, 7, 8};

// The id is the command id of a button or menu item; the text is registered as a string resource
// under that same number.
struct Tip {
    UINT id;
    const char* text;
};
// The German texts double as the keys that Translate receives when a tip is shown, so rewording
// one here also changes its lookup.
const Tip kTips[] = {
    {11503, "[Strg-F] Markierung Fett"},
    {11504, "[Strg-K] Markierung Kursiv"},
    {11505, "[Strg-U] Markierung unterstrichen"},
    {11506, "[Strg-L] Absatz linksbündig"},
    {11507, "[Strg-E] Absatz zentrisch"},
    {11509, "[Strg-R] Absatz rechtsbündig"},
    {11522, "Formatvorlage"},
    {11524, "Texthöhe"},
    {11525, "[F9] Markierung Formel"},
    {11526, "[Strg-+] Markierung tiefgestellt"},
    {11527, "[Strg-*] Markierung hochgestellt"},
    {11528, "Blocksatz"},
    {11529, "[Strg-X] Ausschneiden"},
    {11530, "Zeilenabstand"},
    {11531, "Aufzählung"},
    {11532, "Stichpunkte"},
    {11533, "Einrücken"},
    {11534, "Ausrücken"},
    {11535, "[Strg-C] Kopieren Zwischenablage"},
    {11536, "[Strg-V] Einfügen Zwischenablage"},
    {11537, "[Strg-Z] Zurück"},
    {11538, "Wiederherstellen"},
    {11539, "Suchen"},
    {11540, "Suchen und Ersetzen"},
    {11541, "Neue Tabelle einfügen"},
    {11542, "Markierte Tabelle ändern"},
    {11544, "[F5] Dokument berechnen"},
    {11545, "Übersicht aller Formeln"},
    {11546, "Ansicht zoomen"},
    {11547, "Lastübernahme"},
    {40003, "Öffnet den Dialog 'Visual Basic Scripting'"},
    {40011, "Einstellungen"},
    {40033, "Öffnet die Onlinehilfe"},
    {40044, "Dokument berechnen und Ergebnisdokument öffnen"},
    {40049, "Sonderzeichen"},
    {40050, "Einfügen"},
    {40051, "Berechne aktuelles Dokument"},
};

// Short texts the buttons show for want of bitmaps.
struct Glyph {
    UINT id;
    const char* text;
};
// The escaped entries are UTF-8 bytes. A command without an entry, such as 11522, whose place a
// combo box takes, gets an empty text.
const Glyph kGlyphs[] = {
    {11529, "Au"},  {11535, "Ko"},  {11536, "Ei"},  {11537, "<"},   {11538, ">"},  {11539, "S"},
    {11540, "SE"},  {11541, "T"},   {11542, "T~"},  {40011, "E"},   {11545, "fx"}, {11544, "="},
    {11525, "f"},   {11503, "F"},   {11504, "K"},   {11505, "U"},   {11526, "x_"}, {11527, "x^"},
    {40049, "\xCE\xA9"}, {40050, "+"}, {40033, "?"}, {11506, "Li"}, {11507, "Mi"}, {11509, "Re"},
    {11528, "Bl"},  {11530, "1,5"}, {11531, "1."},  {11532, "\xE2\x80\xA2"}, {11533, ">|"}, {11534, "|<"},
    {40003, "VB"},  {11547, "L\xC3\x9C"}, {40044, "Er"},
};

// Builds the template with one glyph text per id. Both lists must stay equally long and in the
// same order, which is why an empty string is pushed for separators and for ids without a glyph.
win::ToolBarTemplate ToolBarOf(std::vector<UINT> ids) {
    win::ToolBarTemplate t;
    t.ids = std::move(ids);
    for (UINT id : t.ids) {
        std::string glyph;
        for (const Glyph& g : kGlyphs)
            if (g.id == id) glyph = g.text;
        t.glyphs.push_back(glyph);
    }
    return t;
}

// Compares byte by byte after lowering each one. The casts to unsigned char are required because
// tolower is undefined for negative char values, which bytes above 0x7F can be.
bool EqualsNoCase(const std::string& a, const char* b) {
    const std::string other(b);
    if (a.size() != other.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

// The text cut to at most n bytes, never inside a UTF-8 character.
std::string CutUtf8(const std::string& text, std::size_t n) {
    // This early return also guarantees that text[n] exists for the loop, which moves the cut back
    // while it would fall before a continuation byte. Cutting "aé" (61 C3 A9) to 2 finds A9 at
    // index 2, steps back to 1 and returns "a".
    if (text.size() <= n) return text;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

std::u16string ToUtf16(const std::string& utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        std::uint32_t cp = n == 1 ? c : c & (0x3F >> n);
        // The second bound keeps a sequence cut off at the end of the text from being read past
        // its last byte.
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // Code points from 0x10000 up need two UTF-16 units. For 0x1F600 the remainder is 0xF600,
        // which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += n;
    }
    return out;
}

}  // namespace

// Called from every page's constructor; the static flag turns all calls after the first into
// no-ops, so that a second page does not register the same ids again. It has to run before the
// dialog is created, since creation looks the template up by IDD.
void RegisterEditorPageResources() {
    static bool done = false;
    if (done) return;
    done = true;
    win::DialogTemplate page = win::DialogBuilder("", 420, 260).Style(WS_CHILD | DS_CONTROL | DS_SETFONT).Build();
    page.items.push_back(win::PushButton("", CuVEXSubDlg::kHostButton, 408, 0, 12, 12, 0));
    win::RegisterDialogTemplate(nullptr, CuVEXSubDlg::IDD, page);
    win::RegisterToolBar(nullptr, CuVEXSubDlg::kFirstToolBar,
                         ToolBarOf({0, 11529, 11535, 11536, 11537, 11538, 0, 11539, 11540, 0, 11541, 11542, 0, 40011,
                                    11545, 0, 11544, 0, 11525, 11503, 11504, 11505, 11526, 11527, 40049, 0, 40050, 0,
                                    40033}));
    win::RegisterToolBar(nullptr, CuVEXSubDlg::kSecondToolBar,
                         ToolBarOf({0, 11522, 0, 11524, 0, 11506, 11507, 11509, 11528, 0, 11530, 11531, 11532, 11533,
                                    11534, 0, 11546, 0, 40003, 11547, 40044}));
    // Some keys carry the id of a toolbar button, such as F1 with 40033 and F5 with 11544, so key
    // and button end in the same RunCommand case.
    win::RegisterAcceleratorTable(nullptr, CuVEXSubDlg::kAccelerators,
                                  {{FVIRTKEY | FALT, '0', 40036},    {FVIRTKEY | FALT, '1', 40037},
                                   {FVIRTKEY | FALT, '2', 40038},    {FVIRTKEY | FALT, '3', 40039},
                                   {FVIRTKEY | FALT, '4', 40040},    {FVIRTKEY | FALT, '5', 40041},
                                   {FVIRTKEY | FALT, '6', 40045},    {FVIRTKEY | FALT, '7', 40046},
                                   {FVIRTKEY | FALT, '8', 40047},    {FVIRTKEY | FALT, '9', 40048},
                                   {FVIRTKEY | FALT, 'M', 40043},    {FVIRTKEY | FALT, 'S', 40051},
                                   {FVIRTKEY, VK_F1, 40033},         {FVIRTKEY, VK_F3, 40035},
                                   {FVIRTKEY | FALT, VK_F3, 40042},  {FVIRTKEY, VK_F5, 11544},
                                   {FVIRTKEY | FSHIFT, VK_F5, 40052}, {FVIRTKEY, VK_F9, 40034},
                                   {FVIRTKEY | FCONTROL, VK_RETURN, 40001}});
    // ToolTipText later loads these strings by the id of the control the mouse is over.
    for (const Tip& t : kTips) RegisterResourceString(t.id, t.text);
}

// --- the toolbars ------------------------------------------------------------------------------------------

BOOL CuVEXSubDlg::CFirstToolBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The bar handles nothing itself: button clicks and translated keys go to the page unchanged.
    // TRUE is returned whatever the page answers, because the message has been delivered; only a
    // bar without a parent leaves it unhandled.
    CWnd* page = GetParent();
    if (!page) return FALSE;
    page->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

// The combo boxes are children of this bar, so their CBN_SELCHANGE arrives here and would not
// reach the page's OnCommand without this forwarding.
BOOL CuVEXSubDlg::CSecondToolBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    CWnd* page = GetParent();
    if (!page) return FALSE;
    page->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

// --- the page -----------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CuVEXSubDlg, CDialog)

CuVEXSubDlg::CuVEXSubDlg() : CDialog(IDD, nullptr) { RegisterEditorPageResources(); }

// Frees the accelerator table and the AutoText document, the two handles held by the page. The
// data object is only pointed to and is not deleted here.
CuVEXSubDlg::~CuVEXSubDlg() {
    if (accelerators) DestroyAcceleratorTable(accelerators);
    if (autoTextDoc) QVDOM_CloseDoc(autoTextDoc);
}

std::string CuVEXSubDlg::Translate(const char* text) { return TranslateEditorText("SubDlg", text); }

// Binds hostButton to its window; UpdateLayout tests that handle before it lets the button take
// part in resizing.
void CuVEXSubDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kHostButton, hostButton);
}

BOOL CuVEXSubDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The rectangle is provisional, since UpdateLayout places the control right afterwards.
    // ES_NOHIDESEL keeps the selection visible while the focus is in a toolbar combo box, so the
    // user still sees what a format will apply to.
    edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_WANTRETURN | ES_NOHIDESEL | ES_AUTOHSCROLL |
                    ES_AUTOVSCROLL | ES_MULTILINE,
                CRect(100, 100, 200, 200), this, kEditId);
    edit.NewDocument();
    // The toolbars do not exist yet; UpdateLayout copes by testing their window handles before it
    // touches the zoom.
    UpdateLayout();

    firstToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR);
    firstToolBar.LoadToolBar(kFirstToolBar);
    firstToolBar.ShowWindow(SW_SHOW);
    firstToolBar.SetBarStyle(CBRS_ALIGN_TOP | CBRS_TOOLTIPS);
    secondToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR);
    secondToolBar.LoadToolBar(kSecondToolBar);
    // Must follow LoadToolBar, because each combo box is laid over a button that is looked up by
    // its command id.
    CreateComboBoxes();
    secondToolBar.ShowWindow(SW_SHOW);
    secondToolBar.SetBarStyle(CBRS_ALIGN_TOP | CBRS_TOOLTIPS);
    RepositionBars(this, AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST);

    // Turns the format buttons into check buttons, whose state UpdateFormatState then sets from
    // the selection.
    for (int index : kFirstChecks) firstToolBar.SetButtonStyle(index, TBBS_CHECKBOX);
    for (int index : kSecondChecks) secondToolBar.SetButtonStyle(index, TBBS_CHECKBOX);
    // subPage starts as 1, so this button is disabled unless the creator of the page has cleared
    // the member before the window is made.
    secondToolBar.GetToolBarCtrl().EnableButton(40044, subPage == 0);
    accelerators = LoadAccelerators(AfxGetResourceHandle(), kAccelerators);
    // the host button serves a page of its own only; this system embeds every page
    if (subPage) hostButton.ShowWindow(SW_HIDE);
    return TRUE;
}

// Lays the three combo boxes over toolbar buttons and fills them. If a button is not found or a
// box cannot be created, it returns at once and leaves the remaining boxes without windows and all
// of them unfilled; other methods therefore test m_hWnd before using a box.
void CuVEXSubDlg::CreateComboBoxes() {
    struct Box {
        UINT id;
        int width;
        CComboBox* box;
        DWORD style;
    };
    const Box boxes[] = {{kStyleBox, 90, &secondToolBar.styleBox, CBS_DROPDOWNLIST},
                         {kSizeBox, 40, &secondToolBar.sizeBox, CBS_DROPDOWN},
                         {kZoomBox, 90, &secondToolBar.zoomBox, CBS_DROPDOWNLIST}};
    for (const Box& b : boxes) {
        const int index = secondToolBar.CommandToIndex(b.id);
        if (index < 0) return;
        // As a separator the button becomes an empty gap of the given width in pixels, and the
        // rectangle read next is the place for the box.
        secondToolBar.SetButtonInfo(index, b.id, TBBS_SEPARATOR, b.width);
        CRect r;
        secondToolBar.GetItemRect(index, &r);
        r.top += 2;
        // The height given to a drop-down box includes its opened list, so the 800 pixels are room
        // for the list and do not enlarge the toolbar.
        r.bottom += 800;
        if (!b.box->Create(WS_CHILD | WS_VISIBLE | CBS_AUTOHSCROLL | CBS_HASSTRINGS | b.style, r, &secondToolBar, b.id))
            return;
        b.box->SetFont(GetFont());
        b.box->ShowWindow(SW_SHOW);
    }
    // The item order carries meaning: item + 1 is the number passed to SetParagraphStyle.
    // "Überschrift 2" is item 2 and so sets style 3, which UpdateFormatState turns back into item
    // 2.
    CComboBox& styles = secondToolBar.styleBox;
    styles.AddString(Translate("Standard").c_str());
    for (int i = 1; i <= 9; ++i) styles.AddString(Translate(("Überschrift " + std::to_string(i)).c_str()).c_str());
    styles.SetCurSel(0);
    // Filled in the order of kSizes, because OnCommand uses the selected item as an index into
    // that array.
    for (int size : kSizes) secondToolBar.sizeBox.AddString(std::to_string(size).c_str());
    CComboBox& zoom = secondToolBar.zoomBox;
    zoom.AddString(Translate("Seitenbreite").c_str());
    for (const char* z : {"50 %", "60 %", "70 %", "75 %", "80 %", "85 %", "90 %", "95 %", "100 %", "105 %", "110 %",
                          "115 %", "120 %", "125 %", "130 %", "140 %", "150 %", "200 %"})
        zoom.AddString(z);
    // The registry holds the item index, not the percentage. Inserting or reordering zoom texts
    // would change what a stored setting selects; item 9 must remain "100 %" for the default to
    // hold.
    int item = kDefaultZoomItem;
    g_RegSettings.GetRegInt("uVEX", "iZoom", item, kDefaultZoomItem);
    zoom.SetCurSel(item);
}

// Can be called at any time: WM_SIZE may arrive before the control exists, and then nothing is
// done. The windows are registered with the resizer on the first effective call only, as a second
// registration would add them twice.
void CuVEXSubDlg::UpdateLayout() {
    if (!edit.m_hWnd) return;
    if (resize.GetCount() == 0) {
        resize.Add(edit.m_hWnd, 0, 0, 100, 100, 5, kToolBarRoom, -5, -5);
        if (hostButton.m_hWnd) resize.Add(hostButton.m_hWnd, 100, 0, 100, 0, -20, 0, 0, 20);
    }
    CRect client;
    GetClientRect(&client);
    resize.Resize(client);
    // Only the page-width zoom depends on the control's size, so a fixed percentage is not applied
    // again on resizing.
    CComboBox& zoom = secondToolBar.zoomBox;
    if (secondToolBar.m_hWnd && zoom.m_hWnd && zoom.GetCurSel() >= 0 &&
        zoom.GetLBText(zoom.GetCurSel()) == Translate("Seitenbreite"))
        ApplyZoom();
}

void CuVEXSubDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    UpdateLayout();
    // the bars span the page's width
    if (firstToolBar.m_hWnd) RepositionBars(this, AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST);
}

// Converts the selected zoom item into a percentage for the control. With no item selected it
// returns and leaves the current zoom alone, for instance one set with the mouse wheel that is not
// in the list.
void CuVEXSubDlg::ApplyZoom() {
    CComboBox& zoom = secondToolBar.zoomBox;
    if (!zoom.m_hWnd || zoom.GetCurSel() < 0) return;
    const std::string text = zoom.GetLBText(zoom.GetCurSel());
    int percent = 0;
    if (text == Translate("Seitenbreite")) {
        RECT r;
        edit.GetRect(&r);
        // The control's formatting width relative to 650 pixels: a width of 975 gives 150 percent.
        percent = static_cast<int>((r.right - r.left) / kPageWidth * 100);
    } else {
        // atoi stops at the blank, so "75 %" gives 75. Text without a leading number gives 0 and
        // is dropped by the range test.
        percent = std::atoi(text.c_str());
        if (percent <= kLeastZoom || percent >= kMostZoom) return;
    }
    edit.SetZoomPercent(percent);
}

// Does not change the zoom; with Ctrl held it reads the zoom the control has and shows it in the
// zoom box. Wheel messages without Ctrl go to the base class.
BOOL CuVEXSubDlg::OnMouseWheel(UINT flags, short delta, CPoint screenPoint) {
    if (!(flags & MK_CONTROL)) return CDialog::OnMouseWheel(flags, delta, screenPoint);
    char text[32];
    // The format, with its blank before the percent sign, must match the texts in the zoom box, or
    // the exact search finds nothing.
    std::snprintf(text, sizeof text, "%ld %%", static_cast<long>(edit.GetZoomPercent()));
    CComboBox& zoom = secondToolBar.zoomBox;
    if (zoom.m_hWnd) {
        const int item = zoom.FindStringExact(-1, text);
        zoom.SetCurSel(item);
        if (item < 0) zoom.SetWindowText(text);
    }
    return TRUE;
}

// Mirrors the selection's formats in the members and toolbar buttons. A mask bit is set only when
// the attribute is the same throughout the selection; for a mixed character attribute the member
// and its button keep their previous state, while size, alignment and style are shown as empty or
// unchecked.
void CuVEXSubDlg::UpdateFormatState() {
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, back = 0;
    std::string face;
    LONG height = 0;
    edit.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    CToolBarCtrl& first = firstToolBar.GetToolBarCtrl();
    auto check = [&](CToolBarCtrl& bar, int id, int on) {
        if (bar.m_hWnd) bar.CheckButton(id, on ? TRUE : FALSE);
    };
    // The assignment inside the call updates the member together with the button, here and in the
    // lines below, so that the two cannot drift apart.
    if (mask & CFM_BOLD) check(first, 11503, bold = (effects & CFE_BOLD) ? 1 : 0);
    if (mask & CFM_ITALIC) check(first, 11504, italic = (effects & CFE_ITALIC) ? 1 : 0);
    if (mask & CFM_UNDERLINE) check(first, 11505, underline = (effects & CFE_UNDERLINE) ? 1 : 0);
    if (mask & (CFE_SUBSCRIPT | CFE_SUPERSCRIPT)) {
        check(first, 11526, subscript = (effects & CFE_SUBSCRIPT) ? 1 : 0);
        check(first, 11527, superscript = (effects & CFE_SUPERSCRIPT) ? 1 : 0);
    }
    if (mask & CFM_FACE) check(first, 40049, symbolFont = face == "Symbol" ? 1 : 0);
    if (secondToolBar.sizeBox.m_hWnd) {
        char text[16] = "";
        // Heights are in twips, 20 to the point: 240 shows as "12". A selection of mixed sizes
        // leaves the text empty.
        if (mask & CFM_SIZE) std::snprintf(text, sizeof text, "%ld", static_cast<long>(height / 20));
        secondToolBar.sizeBox.SetWindowText(text);
    }
    // A formula is recognised by its colour alone, so text coloured the same way by other means
    // also checks the button.
    if (mask & CFM_COLOR) check(first, 11525, formula = colour == edit.formulaColour ? 1 : 0);

    DWORD pmask = 0;
    WORD align = 0, numberingType = 0, numberingStyle = 0, numberingTab = 0;
    short tabCount = 0, style = 0;
    LONG tabs[MAX_TAB_STOPS];
    LONG start = 0, offset = 0, right = 0, before = 0, spacing = 0, after = 0;
    BYTE rule = 0;
    edit.GetParaFormat(pmask, align, tabCount, tabs, numberingType, numberingStyle, numberingTab, start, offset, right,
                       before, rule, spacing, after, style);
    CToolBarCtrl& second = secondToolBar.GetToolBarCtrl();
    numbering = (pmask & PFM_NUMBERING) ? numberingType : 0;
    check(second, 11532, numbering == 1);
    // Stays -1 for mixed paragraphs, which unchecks all four alignment buttons below.
    alignment = -1;
    if (pmask & PFM_ALIGNMENT) {
        switch (align) {
            case PFA_LEFT: alignment = 0; break;
            case PFA_CENTER: alignment = 1; break;
            case PFA_RIGHT: alignment = 2; break;
            case PFA_JUSTIFY: alignment = 3; break;
            default: alignment = -1;
        }
    }
    check(second, 11506, alignment == 0);
    check(second, 11507, alignment == 1);
    check(second, 11509, alignment == 2);
    check(second, 11528, alignment == 3);
    if (secondToolBar.m_hWnd) {
        // Built-in styles are reported as negative numbers, hence abs: -1 gives item 0 "Standard",
        // -2 gives item 1. With mixed styles -1 clears the selection of the box.
        styleIndex = (pmask & PFM_STYLE) ? std::abs(style) - 1 : -1;
        if (secondToolBar.styleBox.m_hWnd) secondToolBar.styleBox.SetCurSel(styleIndex);
    }
    startIndent = (pmask & PFM_STARTINDENT) ? start : 0;
    hangingIndent = (pmask & PFM_OFFSET) ? offset : 0;
    // Spacing values of 20, 30 and 40 become 0, 1 and 2 (single, one and a half, double), and 0
    // counts as single. 255 marks paragraphs that differ.
    if (pmask & PFM_LINESPACING) lineSpacing = static_cast<BYTE>(spacing == 0 ? 0 : spacing / 10 - 2);
    else lineSpacing = 255;
}

BOOL CuVEXSubDlg::PreTranslateMessage(MSG* msg) {
    // Keys are translated for the first toolbar, whose OnCommand hands them to the page. They
    // arrive there with notification code 1, which OnCommand accepts alongside the 0 of buttons
    // and menus.
    if (accelerators && firstToolBar.m_hWnd && TranslateAccelerator(firstToolBar.m_hWnd, accelerators, msg)) return TRUE;
    // A right click on the page or any window inside it opens the page's menu. The message is
    // consumed, so the control under the mouse does not see the click.
    if (msg->message == WM_RBUTTONDOWN && (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd))) {
        POINT at;
        ::GetCursorPos(&at);
        ShowContextMenu(at.x, at.y);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Answers both the ANSI and the wide form of the tool-tip request. The two structures differ in
// layout, so the notification code decides which one the header is cast to.
BOOL CuVEXSubDlg::ToolTipText(NMHDR* header, LRESULT* result) {
    const bool wide = header->code == TTN_NEEDTEXTW;
    const UINT flags = wide ? reinterpret_cast<NMTTDISPINFOW*>(header)->uFlags : reinterpret_cast<NMTTDISPINFO*>(header)->uFlags;
    UINT_PTR id = header->idFrom;
    // With this flag idFrom holds a window handle instead of a command id, and the id has to be
    // fetched from that window.
    if (flags & TTF_IDISHWND) id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
    std::string text;
    if (id != 0) text = Translate(CutUtf8(LoadResourceString(static_cast<UINT>(id)), kMaxToolTipResource).c_str());
    if (wide) {
        auto* tip = reinterpret_cast<NMTTDISPINFOW*>(header);
        std::u16string w = ToUtf16(text).substr(0, kMaxToolTip);
        // Clearing the whole buffer supplies the terminator, as the loop copies at most 79 units
        // and writes none itself.
        std::fill(std::begin(tip->szText), std::end(tip->szText), L'\0');
        for (std::size_t i = 0; i < w.size(); ++i) tip->szText[i] = static_cast<wchar_t>(w[i]);
        tip->lpszText = tip->szText;
    } else {
        auto* tip = reinterpret_cast<NMTTDISPINFO*>(header);
        const std::string cut = CutUtf8(text, kMaxToolTip);
        std::snprintf(tip->szText, sizeof tip->szText, "%s", cut.c_str());
        tip->lpszText = tip->szText;
    }
    // Raises the tool-tip window above the others without moving, sizing or activating it, so the
    // editor keeps the focus.
    if (header->hwndFrom) ::SetWindowPos(header->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    if (result) *result = 0;
    return TRUE;
}

// A selection change updates the toolbars and is still passed to the base class, whereas a
// tool-tip request ends here.
BOOL CuVEXSubDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->code == EN_SELCHANGE && header->idFrom == kEditId) UpdateFormatState();
    if (header && (header->code == TTN_NEEDTEXTA || header->code == TTN_NEEDTEXTW)) return ToolTipText(header, result);
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CuVEXSubDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kHostButton && code == BN_CLICKED) {
        // The host command goes to the top-level window, not to the page's parent, because the
        // page may sit inside several others.
        if (CWnd* main = GetTopLevelParent()) main->SendMessage(WM_COMMAND, kHostCommand, 0);
        return TRUE;
    }
    if (id == kZoomBox && code == CBN_SELCHANGE) {
        ApplyZoom();
        return TRUE;
    }
    if (id == kStyleBox && code == CBN_SELCHANGE) {
        styleIndex = secondToolBar.styleBox.GetCurSel();
        if (styleIndex >= 0) edit.SetParagraphStyle(styleIndex + 1);
        // Choosing from a box takes the focus away; giving it back lets the user go on typing in
        // the formatted text.
        edit.SetFocus();
        return TRUE;
    }
    if (id == kSizeBox && code == CBN_SELCHANGE) {
        const int item = secondToolBar.sizeBox.GetCurSel();
        // kSizes has 13 entries, so 12 is the last valid item. Points become twips: item 6 is 12
        // points and passes 240.
        if (item >= 0 && item <= 12) edit.SetHeight(kSizes[item] * 20, FALSE);
        edit.SetFocus();
        return TRUE;
    }
    // buttons and menu items (code 0) and keys (code 1)
    if ((code == 0 || code == 1) && RunCommand(id)) return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

// The symbol dialog is a window of its own and has to follow the page. Hiding leaves
// symbolDialogShown set, which is how the dialog comes back when the page is shown again.
void CuVEXSubDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (show && symbolDialogShown) ShowSymbolDialog();
    if (!show && symbolDialogCreated && symbolDialog.m_hWnd) symbolDialog.ShowWindow(SW_HIDE);
    if (edit.m_hWnd) edit.Invalidate(TRUE);
    Invalidate(TRUE);
}

void CuVEXSubDlg::ShowSymbolDialog() {
    if (!symbolDialogCreated) {
        symbolDialog.page = this;
        const HWND focus = ::GetFocus();
        // After a failed creation both flags are still 0, so the next call tries again.
        if (!symbolDialog.Create(CuVEXDlgSymbol::IDD, this)) return;
        if (focus) ::SetFocus(focus);  // typing goes on in the page
        symbolDialogCreated = 1;
        symbolDialogShown = 1;
    }
    symbolDialog.ShowWindow(SW_SHOWNOACTIVATE);  // the page keeps the keys
}

// Saving must not disturb the user's selection, and it does not recalculate. Loading does call
// Recalculate, which in turn calls the saving branch; the recursion ends there.
BOOL CuVEXSubDlg::ExchangeData(BOOL bSave) {
    if (bSave) {
        UpdateData(TRUE);
        long start = 0, end = 0;
        edit.GetSel(start, end);
        // The selection is the means of measuring: selecting everything in an empty document
        // yields 0 to 1, the final paragraph mark. The user's selection is put back before the
        // document is streamed out.
        edit.SetSel(0, -1);
        long all0 = 0, all1 = 0;
        edit.GetSel(all0, all1);
        // only the final paragraph mark: an empty document
        if (data) data->m_bIsEmpty = all0 == 0 && all1 == 1 ? 1 : 0;
        edit.SetSel(start, end);
        if (data) edit.StreamOutRtf(data->m_rtf, FALSE);
        if (secondToolBar.zoomBox.m_hWnd) g_RegSettings.SetRegInt("uVEX", "iZoom", secondToolBar.zoomBox.GetCurSel());
        return TRUE;
    }
    if (data) {
        edit.StreamInRtf(data->m_rtf, FALSE);
        // Copies the whole document and pastes it over itself, which replaces the clipboard's
        // contents. The request is cleared afterwards, so it is carried out once.
        if (data->m_bRepaste) {
            edit.SetSel(0, -1);
            edit.Copy();
            edit.Paste();
            Recalculate();
            data->m_bRepaste = false;
        }
        // The refreshed values have to be in the data before the recalculation that uses them.
        data->RefreshAndUpdate();
        Recalculate();
    }
    ApplyZoom();
    edit.Invalidate(TRUE);
    edit.EnableWindow(TRUE);
    firstToolBar.EnableWindow(TRUE);
    secondToolBar.EnableWindow(TRUE);
    return UpdateData(FALSE);
}

// Sends the document through the formula engine and back: control to m_rtf, calculation on m_rtf,
// m_rtf to control. Without data it does nothing.
void CuVEXSubDlg::Recalculate() {
    if (!data) return;
    long start = 0, end = 0;
    // Streaming in replaces the whole text and with it the selection, so the positions are kept
    // here and set again at the end.
    edit.GetSel(start, end);
    CProgressDlg progress(kProgressCaption);
    progress.Create(this);
    progress.SetStep(1);
    progress.SetRange(0, 4);
    progress.StepIt();
    // The calculation works on m_rtf, so edits made since the last save have to be written there
    // first.
    edit.StreamOutRtf(data->m_rtf, FALSE);
    progress.StepIt();
    const COLORREF colour = edit.formulaColour;
    data->Recalculate(data->m_rtf, &colour, data);
    progress.StepIt();
    edit.StreamInRtf(data->m_rtf, FALSE);
    progress.StepIt();
    progress.DestroyWindow();
    edit.SetFocus();
    edit.SetSel(start, end);
    ApplyZoom();
    // Streaming in turns markers into formatting, so the document is saved again to bring the data
    // in line with what the control now holds.
    ExchangeData(TRUE);
    // Has to come after the stream-in, which refills edit.commands from the calculated text.
    ApplyTakeoverCommands(edit.commands);
    edit.Invalidate(TRUE);
}

// Needs the owner of the data, since the takeover is its job. One failing entry does not stop the
// others; the messages are collected and shown together.
void CuVEXSubDlg::ApplyTakeoverCommands(const std::vector<std::string>& commandList) {
    if (!data || !data->m_pOwner) return;
    std::string failures;
    for (const std::string& entry : commandList) {
        std::vector<std::string> fields;
        SplitString(entry, '|', fields);
        // "LT|path|variable" splits into exactly three fields, and the name may be in either case.
        // Other commands in the list are skipped without a message.
        if (fields.size() != 3 || !EqualsNoCase(fields[0], "LT")) continue;
        std::string message;
        // a value that cannot be resolved is not taken over: the old one stays
        if (data->m_pOwner->TakeOverValue(fields[1], fields[2], message) != 0) failures += "\n" + message;
    }
    if (!failures.empty())
        ::MessageBox(m_hWnd, Translate("Folgende Werte konnten nicht übernommen werden:") + failures, kEditorCaption,
                     MB_OK | MB_ICONWARNING);
}
