/*
 * Answers tool-tip requests from a table of texts, exchanges a group of radio buttons with a
 * value, and carries out the sketch menu commands on a SteuData object. Need-text notifications
 * arrive in OnCmdMsg, which passes them to OnToolTipNeedText and lets unanswered ones go on to
 * CDialog. The 2D function and the 3D method share one option table and one font-scale helper, and
 * differ in the members they change. The free functions at the end link grids with each other and
 * find, copy and open a default-values document.
 */
#include "ui/CDlgBase.h"

#include <algorithm>

#include "frame/FileCopy.h"
#include "system/CRegistry.h"
#include "system/Folders.h"
#include "ui/SteuData.h"

IMPLEMENT_DYNAMIC(CDlgBase, CDialog)

// --- tool tips ------------------------------------------------------------------------------------

void CDlgBase::AddToolTip(int controlId, const char* text) {
    // Switches the tips on with each added text, so adding or setting one after ToolTipsOff turns
    // them on again.
    EnableToolTips(TRUE);
    // An id that is already in the table gets a second entry, which stays hidden behind the first
    // because the lookup stops at the first match.
    m_toolTips.push_back({controlId, text});
}

void CDlgBase::SetToolTip(int controlId, const char* text) {
    // The old entries must go first: the lookup takes the earliest match, so a text that was only
    // appended would not be shown.
    RemoveToolTip(controlId);
    AddToolTip(controlId, text);
}

void CDlgBase::RemoveToolTip(int controlId) {
    // Drops every entry of the id, duplicates included, and keeps the order of the others. An
    // unknown id leaves the table as it is.
    m_toolTips.erase(std::remove_if(m_toolTips.begin(), m_toolTips.end(),
                                    [controlId](const ToolTipEntry& e) { return e.controlId == controlId; }),
                     m_toolTips.end());
}

BOOL CDlgBase::OnToolTipNeedText(NMHDR* notification) {
    auto* info = reinterpret_cast<NMTTDISPINFO*>(notification);
    // Only with this flag does idFrom hold a window handle; without it the field is a plain id and
    // the cast below would be wrong.
    if (!info || !(info->uFlags & TTF_IDISHWND)) return FALSE;
    const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(info->hdr.idFrom));
    // Cleared before the search, so a control without an entry leaves no old pointer in the
    // request.
    info->lpszText = nullptr;
    for (const ToolTipEntry& e : m_toolTips)
        if (e.controlId == id) {
            info->lpszText = e.text;
            return TRUE;
        }
    return FALSE;
}

// A notification's code holds WM_NOTIFY in its high word and the notification in its low word.
// TTN_NEEDTEXT is negative, so it is cut to a WORD; compared as an int it would never equal the
// unsigned low word.
BOOL CDlgBase::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    // The dialog's tool tip asks with its own id, 0.
    if (id == 0 && HIWORD(code) == WM_NOTIFY && LOWORD(code) == static_cast<WORD>(TTN_NEEDTEXT) && extra) {
        auto* notify = static_cast<AFX_NOTIFY*>(extra);
        if (OnToolTipNeedText(notify->pNMHDR)) {
            if (notify->pResult) *notify->pResult = 0;
            return TRUE;
        }
    }
    // A request for a control without an entry also ends up here, so the ordinary routing can
    // still answer it.
    return CDialog::OnCmdMsg(id, code, extra, handlerInfo);
}

// --- radio groups ---------------------------------------------------------------------------------

BOOL CDlgBase::ExchangeRadioValue(BOOL save, int* value, int* buttonIndex, int val0, int val1, int val2, int val3) {
    if (save) {
        // Must run before the switch: the exchange brings the state of the buttons into the
        // variable behind buttonIndex.
        const BOOL ok = UpdateData(TRUE);
        if (value && buttonIndex) {
            switch (*buttonIndex) {
                case 0: *value = val0; break;
                case 1: *value = val1; break;
                case 2: *value = val2; break;
                case 3: *value = val3; break;
                // An index outside 0 to 3, such as -1 for a group with no button checked, leaves
                // the value unchanged.
                default: break;
            }
        }
        return ok;
    }
    if (value && buttonIndex) {
        // Later matches overwrite earlier ones. With the values 10, 20, 20, 40 and *value 20, the
        // index becomes 1 and then 2.
        int index = 0;
        if (val1 == *value) index = 1;
        if (val2 == *value) index = 2;
        if (val3 == *value) index = 3;
        *buttonIndex = index;
    }
    // Comes last, because it moves the index chosen above to the buttons.
    return UpdateData(FALSE);
}

// --- sketch options -------------------------------------------------------------------------------

namespace {

// A sketch option of the context menus and the flags it switches.
struct GraphicsOption {
    int command;
    // Member pointers rather than addresses, so the one table works for whichever SteuData object
    // toggle is given.
    int SteuData::*flag2d;
    int SteuData::*flag3d;  // null: offered in 2D only
};

// Each command may appear once only, since toggle acts on the first match. Command 70, for
// example, switches koecherloch2d for a 2D page and koecherloch3d for a 3D page.
const GraphicsOption kOptions[] = {
    {30, &SteuData::bemassung2d, &SteuData::bemassung3d},
    {70, &SteuData::koecherloch2d, &SteuData::koecherloch3d},
    {80, &SteuData::grundwasser2d, &SteuData::grundwasser3d},
    {90, &SteuData::schichten2d, &SteuData::schichten3d},
    {100, &SteuData::lasten2d, &SteuData::lasten3d},
    {110, &SteuData::hlasten2d, &SteuData::hlasten3d},
    {120, &SteuData::vlasten2d, &SteuData::vlasten3d},
    {130, &SteuData::zlasten2d, &SteuData::zlasten3d},
    {140, &SteuData::auflager2d, &SteuData::auflager3d},
    {150, &SteuData::skizze2d, &SteuData::skizze3d},
    {160, &SteuData::erdreich2d, &SteuData::erdreich3d},
    {170, &SteuData::querschnittsverst2d, &SteuData::querschnittsverst3d},
    {180, &SteuData::fundtransparent2d, &SteuData::fundtransparent3d},
    {1030, &SteuData::skizzeresult_geom, nullptr},
    {1031, &SteuData::skizzeresult_bome, nullptr},
    {1032, &SteuData::skizzeresult_bewe, nullptr},
    {1033, &SteuData::skizzeresult_stue, nullptr},
    {1034, &SteuData::skizzeresult_gebr, nullptr},
    {1035, &SteuData::skizzeresult_stand, nullptr},
    {1036, &SteuData::skizzeresult_rova, nullptr},
    {1037, &SteuData::skizzeresult_spann_kopf, nullptr},
    {1038, &SteuData::skizzeresult_spann_fuss, nullptr},
    {1039, &SteuData::skizzeresult_spann_mitte, nullptr},
    {1040, &SteuData::skizzeresult_schub_kopf, nullptr},
    {1041, &SteuData::skizzeresult_schub_fuss, nullptr},
    {1042, &SteuData::skizzeresult_schub_mitte, nullptr},
    {1043, &SteuData::skizzeresult_druck_kopf, nullptr},
    {1044, &SteuData::skizzeresult_druck_fuss, nullptr},
    {1045, &SteuData::skizzeresult_druck_mitte, nullptr},
    {1046, &SteuData::skizzeresult_druck_zusatz, nullptr},
};

// OnGraphicsMenuCommand alone handles the two view commands; ToggleGraphicsOption finds 10 and 20
// in neither of its helpers and returns FALSE.
constexpr int kSavePerspective = 10;
constexpr int kRestorePerspective = 20;
constexpr int kFontLarger = 40;
constexpr int kFontReset = 50;
constexpr int kFontSmaller = 60;

// 40, 50, 60 on a font scale; false for other commands.
bool changeFontScale(int command, double& scale) {
    switch (command) {
        // There is no upper limit: each command adds 0.1, so 1.0 becomes 1.1, then 1.2.
        case kFontLarger: scale += 0.1; return true;
        case kFontReset: scale = 1.0; return true;
        case kFontSmaller:
            scale -= 0.1;
            // A scale of 0.05 would drop to about -0.05 and is set to 1.0 instead, so no negative
            // scale is left behind.
            if (scale < 0) scale = 1.0;
            return true;
        default: return false;
    }
}

bool toggle(int command, SteuData& s, bool threeD) {
    for (const GraphicsOption& o : kOptions) {
        if (o.command != command) continue;
        int SteuData::*flag = threeD ? o.flag3d : o.flag2d;
        // An option without a 3D flag counts as unknown on a 3D page; the null member pointer must
        // not be applied to the object.
        if (!flag) return false;
        // Any value other than 0 counts as on: 5 becomes 0, and the next call makes it 1.
        s.*flag = s.*flag == 0 ? 1 : 0;
        return true;
    }
    return false;
}

}  // namespace

BOOL ToggleGraphicsOption(int command, SteuData* settings) {
    if (!settings) return FALSE;
    if (changeFontScale(command, settings->schriftgrad2d)) return TRUE;
    return toggle(command, *settings, false) ? TRUE : FALSE;
}

BOOL CDlgBase::OnGraphicsMenuCommand(int command, SteuData* settings) {
    // The view commands come before the null check because they need no settings. They call the
    // virtual methods, and TRUE is returned even where a page has not overridden them.
    if (command == kSavePerspective) {
        SavePerspective();
        return TRUE;
    }
    if (command == kRestorePerspective) {
        RestorePerspective();
        return TRUE;
    }
    if (!settings) return FALSE;
    if (changeFontScale(command, settings->schriftgrad3d)) return TRUE;
    return toggle(command, *settings, true) ? TRUE : FALSE;
}

// --- linked grids ---------------------------------------------------------------------------------

void LinkGridList(const std::vector<CQVIGridCtrl*>& grids) {
    // A link is entered in one direction at a time, so each pair takes two calls: three grids give
    // six, 0 to 1, 0 to 2, 1 to 0, 1 to 2, 2 to 0 and 2 to 1.
    for (std::size_t i = 0; i < grids.size(); ++i) {
        if (!grids[i]) continue;
        for (std::size_t j = 0; j < grids.size(); ++j)
            if (j != i) grids[i]->AddLinkedGrid(grids[j]);
    }
}

void DropLinkedSelections(CGridCtrl* selected) {
    // The cast gives null for a null pointer as well as for a grid of another class, and nothing
    // happens in both cases.
    if (auto* grid = dynamic_cast<CQVIGridCtrl*>(selected)) grid->DropLinkedSelections();
}

// --- default values -------------------------------------------------------------------------------

std::string GetDefaultValuesPath(const char* program, const char* module) {
    std::string path = GetCommonDataFolder() + "\\Vorlagen\\QV-";
    CRegistry reg;
    std::string folder;
    // A key that cannot be opened leaves the folder empty, as does a missing or empty value, and
    // the common data path stays in force.
    if (reg.Connect(HKEY_CURRENT_USER) && reg.Open("software\\QVI\\INI\\start", KEY_READ))
        folder = reg.GetStringDefault("VorlagenDir", "");
    // The user's folder replaces the whole prefix, so no "Vorlagen" level is added below it.
    if (!folder.empty()) path = folder + "\\QV-";
    path += program ? program : "";
    if (module && *module) path += std::string("_") + module;
    // Program "A" with module "B" and the folder "D:\T" gives "D:\T\QV-A_B Vorbelegung.qvx"; with
    // a null or empty module the name is "QV-A Vorbelegung.qvx".
    return path + " Vorbelegung.qvx";
}

QVDOMHANDLE OpenDefaultValuesDocument(const char* program, const char* module, const char* targetPath) {
    const std::string target = targetPath ? targetPath : "";
    // A missing template copies nothing and opens nothing.
    if (!CopyFileWithStatus(target, GetDefaultValuesPath(program, module))) return 0;
    // Acts on the copy, before it is opened; the template keeps its own attribute.
    SetFileReadOnly(target, FALSE);
    return QVDOM_OpenDoc(target);
}
