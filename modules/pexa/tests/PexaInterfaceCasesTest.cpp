// The interface cases every module shares (ModuleInterfaceCases.h), for the
// punching-shear module: a calculation without result or stopped, and the
// preview's output buttons, in process with the main dialog and the preview
// the host's commands make.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ModuleInterfaceCases.h"
#include "pexa/CDlgPexaPreview.h"
#include "pexa/CPexaDlg.h"
#include "pexa/PexaEntry.h"
#include "pexa/PexaInterface.h"

namespace {

// The punching-shear module as the shared cases host it: both its program
// records name the test's routine, which calculates through the module's
// own calculation (where the module calls it at all: see kCalculatesItself).
struct PexaModule {
    using Dlg = CPexaDlg;
    using Preview = CDlgPexaPreview;
    static constexpr const char* kProgram = "PEXA";
    static constexpr const char* kModules[] = {"B1", "B2"};
    static constexpr const char* kExamples = "pexa";
    static constexpr int kHeight = 600;
    static constexpr const char* kExample = "innenstuetze.qvx";
    static constexpr int kResultsTab = CPexaDlg::kTabErgebnis;
    static constexpr int kInputTab = CPexaDlg::kTabSystem;
    // The data object calculates its own record in this process
    // (CPexaData::CallCalcRoutine), not through the routine its program
    // record names: no routine of the test stands in for it, so the cases of
    // a calculation without result or stopped do not run here.
    static constexpr bool kCalculatesItself = true;
    // The preview has no output buttons: the results page's "Ausgabe
    // erzeugen" makes and opens the document.
    static constexpr bool kOutputButtons = false;
    // A punching position keeps no 3D view: the sketch is drawn anew.
    static constexpr bool kStoresView = false;
    static std::int64_t Interface(QVDOMHANDLE doc) { return PexaInterface(doc); }
    static std::int64_t Calculate(std::int64_t doc, int withOutput) { return PexaCalcFunc(doc, withOutput); }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Pexa, ModuleInterfaceCases, PexaModule);
