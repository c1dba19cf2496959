// A small module for exercising the command protocol and the module frame
// across real library boundaries: its position is a rectangle b x h (either
// may be a formula over the position's variables) whose calculation routine
// lives in a library of its own (KostraTestCalc), named by the module's
// program record.
#include <cstdint>
#include <memory>
#include <string>

#include "basedata/DataCommands.h"
#include "helpers/CDouble.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"

namespace {

class CKostraTestData : public CBaseData {
public:
    CKostraTestData() {
        m_progName = "KOSTRATEST";
        m_moduleName = "TEST";
        DefineAnnotations({AnnotationEntry(0, "rechteck", "")});
    }

    void ReadData(QVDOMHANDLE doc) override {
        CBaseData::ReadData(doc);
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        m_b = readDimension(input, "b", 0.30);
        m_h = readDimension(input, "h", 0.50);
        m_mode = QVDOM_GetString(input, "mode");
    }

    void WriteData(QVDOMHANDLE doc) override {
        CBaseData::WriteData(doc);
        const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
        DomSetCDouble(input, "b", &m_b);
        DomSetCDouble(input, "h", &m_h);
        if (!m_mode.empty()) QVDOM_SetString(input, "mode", m_mode);
    }

    CDouble readDimension(QVDOMHANDLE input, const char* name, double def) {
        CDouble value = QVDOM_HasAttr(input, name) ? DomGetCDouble(input, name) : CDouble(def);
        value.m_parser = &m_parser;
        return value;
    }

    bool CheckInput(std::vector<std::string>& messages, int) override {
        if (m_b <= 0) messages.push_back("Die Breite b muss größer als 0 sein.");
        if (m_h <= 0) messages.push_back("Die Höhe h muss größer als 0 sein.");
        return messages.empty();
    }

    // Formula-capable, evaluated with the position's variables.
    CDouble m_b{0.30, &m_parser};  // m
    CDouble m_h{0.50, &m_parser};  // m
    std::string m_mode;  // lets tests steer the calculation routine
};

class CTestMainDlg : public CDialog {
    DECLARE_DYNAMIC(CTestMainDlg)
public:
    CTestMainDlg() : CDialog(1000) {}
    CKostraTestData m_data;
};
IMPLEMENT_DYNAMIC(CTestMainDlg, CDialog)

CTestMainDlg* mainDialog(const CommandArgs& args) {
    auto* wnd = args.Pointer<CWnd>(0);
    // Only a live window of this module's main-dialog class is accepted.
    if (!wnd || CWnd::FromHandle(wnd->m_hWnd) != wnd) return nullptr;
    return args.MainDialog<CTestMainDlg>(0, "CTestMainDlg");
}

// "SetData" moves the position into the dialog's data object, "GetData" back.
std::int64_t exchange(const CommandArgs& a, bool set) {
    CTestMainDlg* dlg = mainDialog(a);
    if (!dlg || !QVDOM_GetRootElement(a.Document(1))) return 0;
    CKostraTestData& data = dlg->m_data;
    if (set) {
        data.m_hDoc = a.Document(1);
        data.Reset();
        data.ReadData(a.Document(1));
        data.UpdateVariables();  // as the pages do when they show the position
    } else {
        data.WriteData(a.Document(1));
    }
    return 1;
}

std::int64_t annotation(const CommandArgs& a, bool ofPosition) {
    CTestMainDlg* dlg = mainDialog(a);
    auto* text = a.Pointer<std::string>(1);
    if (!dlg || !text) return 0;
    std::string stored = ofPosition ? dlg->m_data.m_posDesc : dlg->m_data.GetAnnotation(0);
    if (a.Value(2)) {
        if (ofPosition)
            dlg->m_data.m_posDesc = *text;
        else
            dlg->m_data.SetAnnotation(0, *text);
    } else {
        *text = stored;
    }
    return 1;
}

const ModuleCommandTable& commands() {
    static const ModuleCommandTable table{
        {"CreateInputDlg", {"CWnd*"},
         [](const CommandArgs& a) -> std::int64_t {
             auto dlg = std::make_unique<CTestMainDlg>();
             if (!dlg->Create(1000, a.Pointer<CWnd>(0))) return 0;
             return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(dlg.release()));
         }},
        {"CreateEmptyDoc", {"CWnd*"},
         [](const CommandArgs& a) -> std::int64_t {
             if (!mainDialog(a)) return 0;
             const QVDOMHANDLE d = QVDOM_CreateDoc("");
             CKostraTestData fresh;
             fresh.WriteData(d);
             return d;
         }},
        {"SetData", {"CWnd*", "int"}, [](const CommandArgs& a) { return exchange(a, true); }},
        {"GetData", {"CWnd*", "int"}, [](const CommandArgs& a) { return exchange(a, false); }},
        SilentCalcCommand<CKostraTestData>(),
        {"Annotation", {"CWnd*", "CString*", "BOOL"}, [](const CommandArgs& a) { return annotation(a, false); }},
        {"PosAnnotation", {"CWnd*", "CString*", "BOOL"}, [](const CommandArgs& a) { return annotation(a, true); }},
        CanExportToCommand({{"KOSTRATEST", "EXPORT"}}),
    };
    return table;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    return commands().Dispatch(callDoc);
}
