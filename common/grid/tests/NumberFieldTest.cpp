#include "grid/NumberField.h"

#include <gtest/gtest.h>

#include <string>

#include "GridTestSupport.h"
#include "helpers/CDouble.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

namespace {

constexpr UINT kTemplate = 39000;
constexpr int kEdit = 39001, kOther = 39002;

// A page with a formula-capable number field "Höhe h" and a plain one.
class CNumberPage : public CDialog {
public:
    CNumberPage() : CDialog(kTemplate) {}
    CDouble m_h{0.5, &m_parser};
    double m_plain = 2.0;
    CQVIParser m_parser;
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Number(dx, kEdit, m_h, "Höhe h");
        DDX_Number(dx, kOther, m_plain, "Breite b");
    }
};

void registerPage() {
    if (win::FindDialogTemplate(kTemplate)) return;
    win::DialogTemplate t;
    t.style = WS_POPUP | DS_SETFONT;
    t.cx = 120;
    t.cy = 40;
    t.items = {win::EditText(kEdit, 7, 7, 60, 12), win::EditText(kOther, 7, 22, 60, 12)};
    win::RegisterDialogTemplate(nullptr, kTemplate, std::move(t));
}

class NumberField : public gridtest::GridTest {};

}  // namespace

// A page's number field reads what is typed as the files read numbers: the
// number a text only begins with is none ("5abc" was taken as 5, saved
// h="5" and "fehlerfrei"), nor is "0x10" or a list. The refusal names the
// field, the exchange fails, the field keeps the focus and its text, and
// the member keeps its value; a formula of the field's variables is taken
// as a formula, a decimal comma as the point.
TEST_F(NumberField, ReadsWhatIsTypedAsTheFilesReadNumbers) {
    registerPage();
    const struct {
        const char* typed;
        const char* refusal;  // empty: taken
        double value;         // of h afterwards
        bool formula;
    } cases[] = {
        {"5abc", "Höhe h: \"5abc\" ist keine Zahl und keine auswertbare Formel (Unerwartete Zeichen: abc).", 0.5,
         false},
        {"0x10", "Höhe h: \"0x10\" ist keine Zahl und keine auswertbare Formel", 0.5, false},
        {"", "Höhe h: \"\" ist keine Zahl.", 0.5, false},
        {"690;0", "Höhe h: \"690;0\" ist keine Zahl und keine auswertbare Formel (Eine Liste, wo eine Zahl gemeint ist",
         0.5, false},
        {" 2,5 ", "", 2.5, false},
        {"b*2", "", 0.6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CNumberPage page;
        page.m_parser.SetVariable("b", "Breite", "m", 0.3);
        ASSERT_TRUE(page.Create(kTemplate, nullptr));
        page.UpdateData(FALSE);
        EXPECT_EQ(page.GetDlgItem(kEdit)->GetWindowText(), "0.5");
        page.GetDlgItem(kEdit)->SetWindowText(c.typed);
        page.GetDlgItem(kOther)->SetFocus();
        win::test::ResetMessageBoxes();
        const BOOL taken = page.UpdateData(TRUE);
        EXPECT_EQ(taken != FALSE, *c.refusal == '\0');
        EXPECT_NEAR(page.m_h.GetValue(), c.value, 1e-12);
        EXPECT_EQ(page.m_h.m_plain == FALSE, c.formula);
        if (*c.refusal) {
            ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
            EXPECT_EQ(win::test::MessageBoxLog()[0].text.rfind(c.refusal, 0), 0u) << win::test::MessageBoxLog()[0].text;
            EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(kEdit));
            EXPECT_EQ(page.GetDlgItem(kEdit)->GetWindowText(), c.typed);
        } else {
            EXPECT_TRUE(win::test::MessageBoxLog().empty());
        }
        page.DestroyWindow();
    }
    // A plain number field takes no formula.
    CNumberPage page;
    ASSERT_TRUE(page.Create(kTemplate, nullptr));
    page.UpdateData(FALSE);
    page.GetDlgItem(kOther)->SetWindowText("1+1");
    win::test::ResetMessageBoxes();
    EXPECT_FALSE(page.UpdateData(TRUE));
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Breite b: \"1+1\" ist keine Zahl.");
    EXPECT_EQ(page.m_plain, 2.0);
    page.DestroyWindow();
}
