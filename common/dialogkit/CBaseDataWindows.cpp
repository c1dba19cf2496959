#include "dialogkit/CBaseDataWindows.h"

#include "lingora/lingora.h"
#include "system/CFileSystem.h"
#include "ui/CPlauCtrlV2.h"
#include "ui/CRichTextViewer.h"
#include "win/CWnd.h"

bool ReviewPlausibilityList(CBaseData& data, std::vector<std::string>& messages, int& cancelled) {
    CPlauCtrlV2 list;
    bool checksPassed = data.CheckPlausibility(list, 0);
    for (int i = 0; i < list.GetCount(); ++i) messages.push_back(list.GetMessage(i).text);
    if (!checksPassed || list.GetWarningCount() > 0) {
        CPlauCtrlV2::CPlauDlg dlg(nullptr);
        dlg.SetMessageList(&list);
        const INT_PTR answer = dlg.DoModal();
        if (answer == IDOK) {
            list.GotoInput(dlg.GetSelectedMessage());
            checksPassed = false;
        } else if (answer == IDCANCEL) {
            // Cancelling never calculates, warnings or not.
            cancelled = 1;
            checksPassed = false;
        }
    }
    return checksPassed;
}

void CBaseData::ShowOutput(CWnd* viewer) {
    if (!viewer || !viewer->m_hWnd) return;
    // The report shown is written where the look keeps its files, not beside the position.
    const LookingAtPosition looking(*this);
    // The report shown is the one the position gets: the sketch pictures it
    // takes are drawn first, where the look writes the report, as the
    // results page's "Ausgabe erstellen" and SilentCalc draw them beside the
    // position. A position without a file has no report and no pictures.
    if (!GetOutputFileName().empty()) {
        m_unwrittenPictures.clear();
        BeforeCreateOutput();
    }
    Calculate(TRUE, TRUE);
    const std::string out = GetOutputFileName();
    const bool exists = CFileSystem().FileExists(out);
    auto* box = dynamic_cast<CRichTextViewer*>(viewer);
    if (exists && box)
        LoadRichTextFile(box, out);
    else if (!exists)
        viewer->SetWindowText(
            LINGORA_Translate("QVI Eingabe", "kostra_i_common", "BaseData", "\n\nAusgabedatei nicht vorhanden!"));
}
