// The commands of a module's table that work on its main dialog, with a
// module of the test's own: "CreateEmptyDoc" writes what a new position of
// the module starts with.
#include "dialogkit/DialogCommands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "KitModule.h"
#include "win/msgbox.h"

// A module whose new position starts with defaults of its own beyond the
// reset (which empties what a position held), and a window of another class.
class CKitNewData : public CKitData {
public:
    void Reset() override {
        CKitData::Reset();
        m_posDesc.clear();
    }
    void SetNewPositionDefaults() { m_posDesc = "Neue Position"; }
};

class CKitNewDlg : public CWnd {
    DECLARE_DYNAMIC(CKitNewDlg)
public:
    CKitNewData m_data;
};
IMPLEMENT_DYNAMIC(CKitNewDlg, CWnd)

class CKitPlainDlg : public CWnd {
    DECLARE_DYNAMIC(CKitPlainDlg)
};
IMPLEMENT_DYNAMIC(CKitPlainDlg, CWnd)

namespace {

std::int64_t address(CWnd* wnd) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(wnd)); }

std::string descriptionOf(QVDOMHANDLE doc) {
    return QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "posDesc");
}

}  // namespace

// A new position starts from the reset data with the defaults its module
// names, whatever the dialog's data held before; the new document becomes
// the data's own. A window of another class gets none.
TEST(DialogCommands, ANewPositionStartsWithItsModulesDefaults) {
    win::test::Reset();
    CKitNewDlg withDefaults;
    withDefaults.m_data.m_posDesc = "Unterzug der Vorposition";
    const ModuleCommand made = CreateEmptyDocCommand<CKitNewDlg>("CKitNewDlg");
    const QVDOMHANDLE doc = made.run(CommandArgs({address(&withDefaults)}));
    ASSERT_NE(doc, 0);
    EXPECT_EQ(descriptionOf(doc), "Neue Position");
    EXPECT_EQ(withDefaults.m_data.m_hDoc, doc);
    QVDOM_CloseDoc(doc);

    CKitPlainDlg plain;
    EXPECT_EQ(made.run(CommandArgs({address(&plain)})), 0);
    win::test::Reset();
}
