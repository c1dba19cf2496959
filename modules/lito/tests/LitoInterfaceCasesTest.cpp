// The interface cases every module shares (ModuleInterfaceCases.h), for the
// watertight-concrete module: a calculation without result or stopped, and
// the preview's output buttons, in process with the main dialog and the
// preview the host's commands make.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ModuleInterfaceCases.h"
#include "lito/CLitoDlg.h"
#include "lito/CLitoPreviewDlg.h"
#include "lito/LitoEntry.h"
#include "lito/LitoInterface.h"

namespace {

// The watertight-concrete module as the shared cases host it: its program
// record names the test's routine, which calculates through the module's
// own calculation.
struct LitoModule {
    using Dlg = CLitoDlg;
    using Preview = CLitoPreviewDlg;
    static constexpr const char* kProgram = "LITO";
    static constexpr const char* kModules[] = {"B1"};
    static constexpr const char* kExamples = "lito";
    static constexpr int kHeight = 500;
    static constexpr const char* kExample = "bodenplatte.qvx";
    static constexpr int kResultsTab = CLitoDlg::kTabErgebnis;
    static constexpr int kInputTab = CLitoDlg::kTabSystem;
    // The results tab stays where it is and says on its page why there are
    // no results: the calculation's own reason where it stopped.
    static constexpr int kTabWithoutResult = kResultsTab;
    // The page's verdict: its text up to the numbers, which follow a blank line.
    static std::string ResultsShown(CLitoDlg& dlg) {
        const std::string text = dlg.m_resultPage.GetDlgItem(CLitoResultDlg::kTextId)->GetWindowText();
        return text.substr(0, text.find("\r\n\r\n"));
    }
    static constexpr const char* kNoResultShows = "Die Position wurde nicht gerechnet.";
    static constexpr const char* kStoppedShows = "Die Position wurde nicht gerechnet.\r\nAbbruch durch die Berechnung.";
    static constexpr bool kCalculatesItself = false;
    // The preview has no output buttons: the results page's "Ausgabe
    // erzeugen" writes the document.
    static constexpr bool kOutputButtons = false;
    // A watertight-concrete position keeps no 3D view.
    static constexpr bool kStoresView = false;
    static std::int64_t Interface(QVDOMHANDLE doc) { return LitoInterface(doc); }
    static std::int64_t Calculate(std::int64_t doc, int withOutput) { return LitoCalcFunc(doc, withOutput); }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Lito, ModuleInterfaceCases, LitoModule);
