// The interface cases every module shares (ModuleInterfaceCases.h), for the
// cross-section module: a calculation without result or stopped, and the
// preview's output buttons, in process with the main dialog and the preview
// the host's commands make.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ModuleInterfaceCases.h"
#include "rova/CRovaDlg.h"
#include "rova/CRovaPreviewDlg.h"
#include "rova/RovaInterface.h"
#include "rovacalc/RovaEntry.h"

namespace {

// The cross-section module as the shared cases host it: its program
// records name the test's routine, which calculates through the
// cross-section calculation.
struct RovaModule {
    using Dlg = CRovaDlg;
    using Preview = CRovaPreviewDlg;
    static constexpr const char* kProgram = "ROVA";
    static constexpr const char* kModules[] = {"B1", "B2", "B3", "B4"};
    static constexpr const char* kExamples = "rova";
    static constexpr int kHeight = 600;
    static constexpr const char* kExample = "plattenbalken.qvx";
    static constexpr int kResultsTab = CRovaDlg::kTabErgebnisse;
    static constexpr int kInputTab = CRovaDlg::kTabSystem;
    // The results tab stays where it is: its tree lists the checks asked
    // for, each leaf showing the numbers of its result record.
    static constexpr int kTabWithoutResult = kResultsTab;
    // The text of every leaf of the tree, one a line; a check without a
    // result record shows none.
    static std::string ResultsShown(CRovaDlg& dlg) {
        CRovaDlgErgebnisse& page = dlg.m_results;
        std::string shown;
        for (HTREEITEM node = page.m_tree.GetRootItem(); node; node = page.m_tree.GetNextSiblingItem(node))
            for (HTREEITEM leaf = page.m_tree.GetChildItem(node); leaf; leaf = page.m_tree.GetNextSiblingItem(leaf)) {
                page.FormatResult(static_cast<int>(page.m_tree.GetItemData(leaf)));
                shown += page.m_strErgebnis;
            }
        return shown;
    }
    static constexpr const char* kNoResultShows = "";
    static constexpr bool kCalculatesItself = false;
    static constexpr const char* kStoppedShows = "";
    static constexpr bool kOutputButtons = true;
    // A cross-section position keeps no 3D view.
    static constexpr bool kStoresView = false;
    static std::int64_t Interface(QVDOMHANDLE doc) { return RovaInterface(doc); }
    static std::int64_t Calculate(std::int64_t doc, int withOutput) { return RovaCalcFunc(doc, withOutput); }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Rova, ModuleInterfaceCases, RovaModule);
