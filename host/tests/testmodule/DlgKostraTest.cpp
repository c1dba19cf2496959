// A small module for exercising the command protocol across a real library
// boundary: it answers the commands a module answers, with a tiny position
// (a rectangle b x h) whose calculation is its area.
#include <cstdint>
#include <string>

#include "frame/InterfaceCallDoc.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"

namespace {

// Each call enters through interfaceFunc, and dispatch picks a branch by the action string and
// unpacks the parameters into integers that carry pointers or document handles. CreateInputDlg
// hands out the dialog's address, which the caller passes back in later window commands, where
// mainDialog checks it. SetData and GetData move b and h between that dialog and the document's
// input element, while SilentCalc works on the document alone. A branch that cannot do its work
// returns 0.
class CTestMainDlg : public CDialog {
    DECLARE_DYNAMIC(CTestMainDlg)
public:
    CTestMainDlg() : CDialog(1000) {}
    double m_b = 0.30;  // m
    double m_h = 0.50;  // m
    std::string m_annotation;
    std::string m_posAnnotation;
};
IMPLEMENT_DYNAMIC(CTestMainDlg, CDialog)

CTestMainDlg* mainDialog(std::int64_t value) {
    auto* wnd = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(value));
    // Only a live window of this module's main-dialog class is accepted.
    if (!wnd || CWnd::FromHandle(wnd->m_hWnd) != wnd) return nullptr;
    const CRuntimeClass* rc = wnd->GetRuntimeClass();
    // The class name must match exactly, so a window of another run-time class yields null instead
    // of a wrong downcast.
    return std::string(rc->m_lpszClassName) == "CTestMainDlg" ? static_cast<CTestMainDlg*>(wnd) : nullptr;
}

QVDOMHANDLE input(QVDOMHANDLE doc) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOMHANDLE in = QVDOM_FindFirstChild(root, "input");
    // Adding the missing element lets GetData write into a document that has no input yet.
    return in ? in : QVDOM_AddChildElement(root, "input");
}

std::int64_t calculate(QVDOMHANDLE doc) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root) return 0;
    const QVDOMHANDLE in = QVDOM_FindFirstChild(root, "input");
    const double b = QVDOM_GetDouble(in, "b"), h = QVDOM_GetDouble(in, "h");
    // Old results go first, so a repeated calculation leaves one result element; b = 0.30 and h =
    // 0.50 give A = 0.15.
    QVDOM_DeleteAllElements(root, "result");
    const QVDOMHANDLE result = QVDOM_AddChildElement(root, "result");
    QVDOM_SetDouble(result, "A", b * h);  // m²
    return 1;
}

std::int64_t dispatch(QVDOMHANDLE doc) {
    const std::string action = GetInterfaceAction(doc);
    std::vector<std::int64_t> v;
    if (action == "CreateInputDlg") {
        if (!CheckInterfaceParams(doc, {"CWnd*"}, v)) return 0;
        auto* parent = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(v[0]));
        auto* dlg = new CTestMainDlg;
        if (!dlg->Create(1000, parent)) {
            // A dialog that was not created never reaches the caller, so it is freed here.
            delete dlg;
            return 0;
        }
        return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(dlg));
    }
    if (action == "CreateEmptyDoc") {
        if (!CheckInterfaceParams(doc, {"CWnd*"}, v)) return 0;
        // The dialog is only checked; its values do not enter the new document.
        if (!mainDialog(v[0])) return 0;
        const QVDOMHANDLE d = QVDOM_CreateDoc("");
        const QVDOMHANDLE root = QVDOM_GetRootElement(d);
        QVDOM_SetString(root, "progname", "KOSTRATEST");
        QVDOM_SetString(root, "modulename", "TEST");
        QVDOM_SetString(root, "version", "1");
        QVDOM_SetInt(QVDOM_AddChildElement(root, "info"), "norm", 0);
        QVDOM_AddChildElement(root, "input");
        return d;
    }
    if (action == "SetData" || action == "GetData") {
        if (!CheckInterfaceParams(doc, {"CWnd*", "int"}, v)) return 0;
        CTestMainDlg* dlg = mainDialog(v[0]);
        const QVDOMHANDLE in = input(v[1]);
        if (!dlg || !in) return 0;
        if (action == "SetData") {
            // The fallbacks equal the initial values of a new dialog, so the empty input from
            // CreateEmptyDoc resets it to 0.30 x 0.50.
            dlg->m_b = QVDOM_GetDoubleWithDefault(in, "b", 0.30);
            dlg->m_h = QVDOM_GetDoubleWithDefault(in, "h", 0.50);
        } else {
            QVDOM_SetDouble(in, "b", dlg->m_b);
            QVDOM_SetDouble(in, "h", dlg->m_h);
        }
        return 1;
    }
    if (action == "SilentCalc") {
        if (!CheckInterfaceParams(doc, {"int"}, v)) return 0;
        return calculate(v[0]);
    }
    if (action == "Annotation" || action == "PosAnnotation") {
        if (!CheckInterfaceParams(doc, {"CWnd*", "CString*", "BOOL"}, v)) return 0;
        CTestMainDlg* dlg = mainDialog(v[0]);
        auto* text = reinterpret_cast<std::string*>(static_cast<std::uintptr_t>(v[1]));
        if (!dlg || !text) return 0;
        // A reference, so that the assignment below changes the dialog's own text. A nonzero flag
        // stores the caller's text, zero copies the stored one out.
        std::string& own = action == "Annotation" ? dlg->m_annotation : dlg->m_posAnnotation;
        if (v[2])
            own = *text;
        else
            *text = own;
        return 1;
    }
    if (action == "CanExportTo") {
        if (!CheckInterfaceParams(doc, {"vecExportToStruct*", "CString*"}, v, true)) return 0;
        auto* targets = reinterpret_cast<vecExportToStruct*>(static_cast<std::uintptr_t>(v[0]));
        if (!targets) return 0;
        // The vector belongs to the caller; clearing it keeps earlier entries out of the answer.
        targets->clear();
        targets->emplace_back("KOSTRATEST", "EXPORT");
        return 1;
    }
    return ReportNotImplemented(doc);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    try {
        return dispatch(callDoc);
    } catch (...) {
        // No exception may cross the C interface, so a throwing command answers 0 like a failed
        // one.
        return 0;
    }
}
