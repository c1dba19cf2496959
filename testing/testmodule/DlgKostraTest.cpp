// A small module for exercising the command protocol and the module frame
// across real library boundaries: its position is a rectangle b x h (either
// may be a formula over the position's variables) whose calculation routine
// lives in a library of its own (KostraTestCalc), named by the module's
// program record. Its main dialog is one page with the two fields and the
// calculated area; it shows its help tip through the host when a position
// is set. Its preview names the rectangle's dimensions.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "basedata/DataCommands.h"
#include "frame/InputFaults.h"
#include "frame/InputRange.h"
#include "grid/NumberField.h"
#include "helpers/CDouble.h"
#include "qvdom/qvdom.h"
#include "system/Folders.h"
#include "win/CWnd.h"
#include "winsys/paths.h"

namespace {

// The rectangle's sides: from a centimetre, the least the report's three
// decimals of a metre show as what it is (1e-7 m printed "0.000 m"), to a
// hundred metres.
const FieldRange kWidth{"input", "b", "Breite b", 0.01, 100.0, "m", FieldRange::kNumber, nullptr, kPlausibilityBound};
const FieldRange kHeight{"input", "h", "Höhe h", 0.01, 100.0, "m", FieldRange::kNumber, nullptr, kPlausibilityBound};

class CKostraTestData : public CBaseData {
public:
    CKostraTestData() {
        m_progName = "KOSTRATEST";
        m_moduleName = "TEST";
        DefineAnnotations({AnnotationEntry(0, "rechteck", "")});
    }

    void ReadData(QVDOMHANDLE doc) override {
        CBaseData::ReadData(doc);
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
        m_b = readDimension(input, "b", 0.30);
        m_h = readDimension(input, "h", 0.50);
        m_mode = QVDOM_GetString(input, "mode");
        // The dialog shows the defaults of a position without input (or
        // without a dimension), but neither is calculated: both are refused
        // by name, never calculated with a value nobody typed.
        m_readFaults.Clear();
        if (input)
            m_readFaults.Missing(input, std::vector<const char*>{"b", "h"});
        else if (root)
            m_readFaults.MissingElement(root, "input");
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
        if (!m_readFaults.Empty()) {
            messages.insert(messages.end(), m_readFaults.Lines().begin(), m_readFaults.Lines().end());
            return false;
        }
        for (const auto& [field, value] : {std::pair{&kWidth, &m_b}, std::pair{&kHeight, &m_h}})
            if (std::string out = FieldOutOfRange(*field, field->label, value->GetValue()); !out.empty())
                messages.push_back(std::move(out));
        return messages.empty();
    }

    // Formula-capable, evaluated with the position's variables.
    CDouble m_b{0.30, &m_parser};  // m
    CDouble m_h{0.50, &m_parser};  // m
    std::string m_mode;  // lets tests steer the calculation routine
    InputFaults m_readFaults;  // what the last reading found missing
};

// The host's tip routine; null until the host registers one.
TYPE_SHOWRTFTIP g_showRtfTip = nullptr;

class CTestMainDlg;

// The preview beside the main dialog: the rectangle's dimensions as text.
// Its template makes a pop-up window, which the host makes a child of its own.
class CTestPreviewDlg : public CDialog {
public:
    static constexpr UINT kTemplate = 30010;
    static constexpr int kText = 30011;

    CTestPreviewDlg() : CDialog(kTemplate) {}
    ~CTestPreviewDlg() override;
    CTestMainDlg* m_main = nullptr;  // the main dialog it shows; not owned

    static void RegisterTemplate() {
        if (win::FindDialogTemplate(kTemplate)) return;
        win::DialogTemplate t;
        t.caption = "Vorschau";
        t.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
        t.cx = 110;
        t.cy = 86;
        t.items = {
            win::GroupBox("Vorschau", IDC_STATIC, 7, 7, 96, 72),
            win::LText("", kText, 14, 22, 84, 50),
        };
        win::RegisterDialogTemplate(nullptr, kTemplate, std::move(t));
    }
    void Show(const CKostraTestData& data) {
        char text[96];
        std::snprintf(text, sizeof text, "b = %.3f m\nh = %.3f m", data.m_b.GetValue(), data.m_h.GetValue());
        SetDlgItemText(kText, text);
    }
};

// The main dialog: a child page for the host's window (template kTemplate).
class CTestMainDlg : public CDialog {
    DECLARE_DYNAMIC(CTestMainDlg)
public:
    static constexpr UINT kTemplate = 30000;
    static constexpr int kWidthId = 30001, kHeightId = 30002, kArea = 30003;

    CTestMainDlg() : CDialog(kTemplate) {}
    ~CTestMainDlg() override {
        if (m_preview) m_preview->m_main = nullptr;
    }
    CKostraTestData m_data;
    CTestPreviewDlg* m_preview = nullptr;  // made by "CreatePreviewDlg"; owned by the host

    static void RegisterTemplate() {
        if (win::FindDialogTemplate(kTemplate)) return;
        win::DialogTemplate t;
        t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
        t.exStyle = WS_EX_CONTROLPARENT;
        t.cx = 220;
        t.cy = 86;
        t.items = {
            win::GroupBox("Rechteckquerschnitt", IDC_STATIC, 7, 7, 206, 72),
            win::LText("Breite b [m]", IDC_STATIC, 16, 24, 80, 8),
            win::EditText(kWidthId, 110, 22, 90, 13),
            win::LText("Höhe h [m]", IDC_STATIC, 16, 42, 80, 8),
            win::EditText(kHeightId, 110, 40, 90, 13),
            win::LText("Fläche A [m²]", IDC_STATIC, 16, 60, 80, 8),
            win::EditText(kArea, 110, 58, 90, 13, ES_READONLY | ES_AUTOHSCROLL),
        };
        win::RegisterDialogTemplate(nullptr, kTemplate, std::move(t));
    }

    // A side typed as no number ("5abc") is refused naming its field, which
    // keeps the focus; the data object keeps what it held.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Number(dx, kWidthId, m_data.m_b, ::kWidth.label);
        DDX_Number(dx, kHeightId, m_data.m_h, ::kHeight.label);
    }

    // The position as the page shows it: its input, the area of its last
    // calculation, and its help tip through the host.
    void Show(QVDOMHANDLE doc) {
        UpdateData(FALSE);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        char area[32] = "";
        if (result && QVDOM_HasAttr(result, "A")) std::snprintf(area, sizeof area, "%.4f", QVDOM_GetDouble(result, "A"));
        SetDlgItemText(kArea, area);
        if (m_preview) m_preview->Show(m_data);
        if (g_showRtfTip)
            g_showRtfTip(win::JoinPath(win::JoinPath(GetProgramRootFolder(), "rtftip"), "kostratest_Rechteck.rtf").c_str());
    }
};
IMPLEMENT_DYNAMIC(CTestMainDlg, CDialog)

CTestPreviewDlg::~CTestPreviewDlg() {
    if (m_main && m_main->m_preview == this) m_main->m_preview = nullptr;
}

CTestMainDlg* mainDialog(const CommandArgs& args, std::size_t index = 0) {
    auto* wnd = args.Pointer<CWnd>(index);
    // Only a live window of this module's main-dialog class is accepted.
    if (!wnd || CWnd::FromHandle(wnd->m_hWnd) != wnd) return nullptr;
    return args.MainDialog<CTestMainDlg>(index, "CTestMainDlg");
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
        dlg->Show(a.Document(1));
    } else {
        // A field refused (its box has named it) gives nothing back.
        if (!dlg->UpdateData(TRUE)) return 0;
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
             CTestMainDlg::RegisterTemplate();
             auto dlg = std::make_unique<CTestMainDlg>();
             if (!dlg->Create(CTestMainDlg::kTemplate, a.Pointer<CWnd>(0))) return 0;
             return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(dlg.release()));
         }},
        {"CreatePreviewDlg", {"CWnd*", "CWnd*", "BOOL"},
         [](const CommandArgs& a) -> std::int64_t {
             CTestMainDlg* main = mainDialog(a, 1);
             if (!main || main->m_preview) return 0;
             CTestPreviewDlg::RegisterTemplate();
             auto preview = std::make_unique<CTestPreviewDlg>();
             if (!preview->Create(CTestPreviewDlg::kTemplate, a.Pointer<CWnd>(0))) return 0;
             preview->m_main = main;
             main->m_preview = preview.get();
             preview->Show(main->m_data);
             return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(preview.release()));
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
        RegisterShowRtfTipCommand(g_showRtfTip),
        CanExportToCommand({{"KOSTRATEST", "EXPORT"}}),
    };
    return table;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    return commands().Dispatch(callDoc);
}
