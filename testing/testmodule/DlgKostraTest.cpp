// A small module for exercising the command protocol and the module frame
// across real library boundaries: its position is a rectangle b x h (either
// may be a formula over the position's variables) whose calculation routine
// lives in a library of its own (KostraTestCalc), named by the module's
// program record.
#include <cstdint>
#include <memory>
#include <string>

#include "basedata/CBaseData.h"
#include "frame/InterfaceCallDoc.h"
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

CTestMainDlg* mainDialog(std::int64_t value) {
    auto* wnd = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(value));
    // Only a live window of this module's main-dialog class is accepted.
    if (!wnd || CWnd::FromHandle(wnd->m_hWnd) != wnd) return nullptr;
    return std::string(wnd->GetRuntimeClass()->m_lpszClassName) == "CTestMainDlg" ? static_cast<CTestMainDlg*>(wnd)
                                                                                  : nullptr;
}

std::int64_t dispatch(QVDOMHANDLE doc) {
    const std::string action = GetInterfaceAction(doc);
    std::vector<std::int64_t> v;
    if (action == "CreateInputDlg") {
        if (!CheckInterfaceParams(doc, {"CWnd*"}, v)) return 0;
        auto* parent = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(v[0]));
        auto dlg = std::make_unique<CTestMainDlg>();
        if (!dlg->Create(1000, parent)) return 0;
        return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(dlg.release()));
    }
    if (action == "CreateEmptyDoc") {
        if (!CheckInterfaceParams(doc, {"CWnd*"}, v)) return 0;
        if (!mainDialog(v[0])) return 0;
        const QVDOMHANDLE d = QVDOM_CreateDoc("");
        CKostraTestData fresh;
        fresh.WriteData(d);
        return d;
    }
    if (action == "SetData" || action == "GetData") {
        if (!CheckInterfaceParams(doc, {"CWnd*", "int"}, v)) return 0;
        CTestMainDlg* dlg = mainDialog(v[0]);
        if (!dlg || !QVDOM_GetRootElement(v[1])) return 0;
        CKostraTestData& data = dlg->m_data;
        if (action == "SetData") {
            data.m_hDoc = v[1];
            data.Reset();
            data.ReadData(v[1]);
            data.UpdateVariables();  // as the pages do when they show the position
        } else {
            data.WriteData(v[1]);
        }
        return 1;
    }
    if (action == "SilentCalc") {
        if (!CheckInterfaceParams(doc, {"int"}, v)) return 0;
        if (!QVDOM_GetRootElement(v[0])) return 0;
        auto data = std::make_unique<CKostraTestData>();
        data->m_hDoc = v[0];
        data->Reset();
        data->ReadData(v[0]);
        return data->SilentCalc() ? 1 : 0;
    }
    if (action == "Annotation" || action == "PosAnnotation") {
        if (!CheckInterfaceParams(doc, {"CWnd*", "CString*", "BOOL"}, v)) return 0;
        CTestMainDlg* dlg = mainDialog(v[0]);
        auto* text = reinterpret_cast<std::string*>(static_cast<std::uintptr_t>(v[1]));
        if (!dlg || !text) return 0;
        if (action == "Annotation") {
            if (v[2])
                dlg->m_data.SetAnnotation(0, *text);
            else
                *text = dlg->m_data.GetAnnotation(0);
        } else {
            if (v[2])
                dlg->m_data.m_posDesc = *text;
            else
                *text = dlg->m_data.m_posDesc;
        }
        return 1;
    }
    if (action == "CanExportTo") {
        if (!CheckInterfaceParams(doc, {"vecExportToStruct*", "CString*"}, v, true)) return 0;
        auto* targets = reinterpret_cast<vecExportToStruct*>(static_cast<std::uintptr_t>(v[0]));
        if (!targets) return 0;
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
        return 0;
    }
}
