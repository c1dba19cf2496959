#include "ui/CPlauCtrlV2.h"

#include "lingora/lingora.h"

void CPlauCtrlV2::AddGridMessage(int kind, const std::string& text, int tab, CQVIGridCtrl* grid, int row, int column) {
    CMessage m;
    m.image = kind == kError ? 0 : 1;
    m.kind = kind;
    m.text = text;
    m.tab = tab;
    m.grid = grid;
    m.row = row;
    m.column = column;
    m_messages.push_back(m);
}

void CPlauCtrlV2::AddControlMessage(int kind, const std::string& text, int tab, CWnd* control, BOOL sendCommand) {
    CMessage m;
    m.image = kind == kError ? 0 : 1;
    m.kind = kind;
    m.text = text;
    m.tab = tab;
    m.control = control;
    m.sendCommand = sendCommand != 0;
    m_messages.push_back(m);
}

int CPlauCtrlV2::CountKind(int kind) const {
    int n = 0;
    for (const CMessage& m : m_messages)
        if (m.kind == kind) ++n;
    return n;
}

void CPlauCtrlV2::GotoInput(CMessage message) {
    if (!message.HasTarget() || !m_pMainDlg) return;
    if (message.control && message.sendCommand) {
        if (CWnd* parent = message.control->GetParent())
            parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(message.control->GetDlgCtrlID()), 0);
    }
}

IMPLEMENT_DYNAMIC_NESTED(CPlauCtrlV2, CPlauDlg, CDialog)

CPlauCtrlV2::CPlauDlg::CPlauDlg(CWnd* parent) : CDialog(518, parent) {}

BOOL CPlauCtrlV2::CPlauDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "PlauCtrlV2", "Plausibilitätskontrolle v.2.0"));
    m_selectedIndex = m_list && m_list->GetCount() > 0 ? 0 : -1;  // the first message is selected
    return TRUE;
}

void CPlauCtrlV2::CPlauDlg::OnOK() {
    if (!m_list || m_selectedIndex < 0 || m_selectedIndex >= m_list->GetCount()) return;  // stays open
    m_selected = m_list->GetMessage(m_selectedIndex);
    EndDialog(IDOK);
}

bool CPlauCtrlV2::CPlauDlg::IsCancelVisible() const { return m_list && m_list->GetErrorCount() > 0; }

bool CPlauCtrlV2::CPlauDlg::IsStartCalculationVisible() const { return !IsCancelVisible(); }

void CPlauCtrlV2::CPlauDlg::OnDefaultModalAction() {
    if (IsCancelVisible())
        OnCancel();
    else
        OnStartCalculation();
}

IMPLEMENT_DYNAMIC(CPlausibilitaetDlg, CDialog)
