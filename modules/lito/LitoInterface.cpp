/*
 * Answers the host's commands from one table, most of its entries bound to the main dialog. The
 * two handlers here move a position between its document and the dialog: setData reads it into the
 * data object and then shows it on the pages, getData takes the pages' input and then writes the
 * document. Both go by the handle in m_hDoc, so getData serves only the document that setData took
 * last.
 */
#include "lito/LitoInterface.h"

#include <memory>
#include <string>

#include "basedata/DataCommands.h"
#include "dialogkit/DialogCommands.h"
#include "dialogkit/ShowTip.h"
#include "lito/CLitoDlg.h"
#include "lito/CLitoPreviewDlg.h"
#include "litocalc/LitoText.h"

namespace {

constexpr const char* kMainDialog = "CLitoDlg";

// Reads a document other than the current one; refreshes the imported
// values and the variable page in every case.
void setData(CLitoDlg& dlg, QVDOMHANDLE doc) {
    CLitoData& data = dlg.m_data;
    // The same handle set again is not reread; a null handle is stored without reading anything.
    if (data.m_hDoc != doc) {
        data.m_hDoc = doc;
        if (doc) {
            data.ReadData(doc);
            dlg.UpdateAllPages(FALSE);
            if (dlg.m_tab.m_hWnd) dlg.m_tab.SetCurSel(data.GetStartPage(CLitoDlg::kTabSystem));
            dlg.OnTabChanged();
        }
    }
    data.m_varDef.RefreshImportedValues();
    if (dlg.m_varPage.m_hWnd) dlg.m_varPage.UpdatePage(FALSE);
    dlg.OnTabChanged();
}

void getData(CLitoDlg& dlg, QVDOMHANDLE doc) {
    CLitoData& data = dlg.m_data;
    // Without this test the values of one position could be written into another's document.
    if (!doc || data.m_hDoc != doc) return;
    // The controls must reach the data object before WriteData, or the document would get the
    // values from before the last input.
    dlg.UpdateAllPages(TRUE);
    data.WriteData(doc);
    data.SetStartPage(dlg.m_tab.m_hWnd ? dlg.m_tab.GetCurSel() : CLitoDlg::kTabSystem);
}

}  // namespace

const ModuleCommandTable& LitoCommands() {
    static const ModuleCommandTable table{
        PreTranslateMessageCommand(),
        CreateInputDlgCommand<CLitoDlg>(),
        // It draws nothing itself: the drawings come with the next tab change.
        CreatePreviewDlgCommand<CLitoDlg, CLitoPreviewDlg>(kMainDialog, SW_SHOWNORMAL),
        DocumentCommand<CLitoDlg>("SetData", kMainDialog, setData),
        DocumentCommand<CLitoDlg>("GetData", kMainDialog, getData),
        CreateEmptyDocCommand<CLitoDlg>(kMainDialog),
        SilentCalcCommand<CLitoData>(),
        AnnotationCommand<CLitoDlg>(kMainDialog),
        PosAnnotationCommand<CLitoDlg>(kMainDialog),
        RegisterShowRtfTipCommand(g_showRtfTip),
        CanExportToCommand({}),
        ExportRefusedCommand([] { return LitoTranslate("DlgLito", kExportNotSupported); }),
    };
    return table;
}

std::int64_t LitoInterface(std::int64_t callDoc) { return LitoCommands().Dispatch(callDoc); }
