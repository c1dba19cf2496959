/*
 * Dispatches the host's call documents to the module's commands through one table, built on the
 * first call and reused afterwards. SetData and GetData carry a position into the dialog's data
 * object and back. Both hinge on m_hDoc, the handle of the document the dialog holds at the
 * moment.
 */
#include "pexa/PexaInterface.h"

#include <memory>
#include <string>

#include "basedata/DataCommands.h"
#include "dialogkit/DialogCommands.h"
#include "dialogkit/ShowTip.h"
#include "pexa/CDlgPexaPreview.h"
#include "pexa/CPexaData.h"
#include "pexa/CPexaDlg.h"

namespace {

constexpr const char* kMainDialog = "CPexaDlg";

// The sketches drawn into the preview just made.
void drawIntoPreview(CPexaDlg& dlg) {
    dlg.m_data.Draw2D(0);
    dlg.m_data.Draw3D(0);
}

// Reads the document only when it is not the current one already.
void setData(CPexaDlg& dlg, QVDOMHANDLE doc) {
    CPexaData& data = dlg.m_data;
    if (data.m_hDoc == doc) return;
    // Set before the null check, so a null document detaches the dialog: a later GetData for the
    // former handle then writes nothing, while the pages keep their contents.
    data.m_hDoc = doc;
    if (!doc) return;
    data.ReadData(doc);
    dlg.UpdateAllPages(FALSE);
    if (dlg.m_tab.m_hWnd) dlg.m_tab.SetCurSel(data.GetStartPage(CPexaDlg::kTabSystem));
    // SetCurSel sends no selection notification, so the page change has to be triggered by hand.
    dlg.OnTabChanged();
}

// Writes only into the current document.
void getData(CPexaDlg& dlg, QVDOMHANDLE doc) {
    CPexaData& data = dlg.m_data;
    if (data.m_hDoc != doc) return;
    // Takes the controls' contents into the data first; otherwise WriteData would store the values
    // from before the latest edits.
    dlg.UpdateAllPages(TRUE);
    data.WriteData(doc);
    data.SetStartPage(dlg.m_tab.m_hWnd ? dlg.m_tab.GetCurSel() : CPexaDlg::kTabSystem);
}

}  // namespace

const ModuleCommandTable& PexaCommands() {
    static const ModuleCommandTable table{
        PreTranslateMessageCommand(),
        CreateInputDlgCommand<CPexaDlg>(),
        CreatePreviewDlgCommand<CPexaDlg, CDlgPexaPreview>(kMainDialog, SW_SHOW, drawIntoPreview),
        DocumentCommand<CPexaDlg>("SetData", kMainDialog, setData),
        DocumentCommand<CPexaDlg>("GetData", kMainDialog, getData),
        CreateEmptyDocCommand<CPexaDlg>(kMainDialog),
        SilentCalcCommand<CPexaData>(),
        AnnotationCommand<CPexaDlg>(kMainDialog),
        PosAnnotationCommand<CPexaDlg>(kMainDialog),
        RegisterShowRtfTipCommand(g_showRtfTip),
        CanExportToCommand({}),
        ExportRefusedCommand([] { return std::string(kExportNotSupported); }),
    };
    return table;
}

std::int64_t PexaInterface(std::int64_t callDoc) { return PexaCommands().Dispatch(callDoc); }
