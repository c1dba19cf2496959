/*
 * Runs the message list and its two dialogs in a simulated window system. A test fills a list or a
 * set of texts, hands it to a dialog and calls DoModal, which returns the result to compare. A
 * script registered beforehand under the dialog's class name runs while the dialog is open, looks
 * at its controls and ends it with keys, clicks or EndDialog. Without a script DoModal returns by
 * itself, with a result that depends on the messages. Scripts and the log of message boxes live
 * outside the dialogs, so they have to be set up or cleared before the run they belong to.
 */
#include "ui/CPlauCtrlV2.h"

#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "draw/CDC.h"
#include "win/CPaintDC.h"
#include "win/Input.h"
#include "win/Screen.h"
#include "win/msgbox.h"

namespace {

// Errors go in before warnings, so message 0 is an error whenever there is one, and the dialog's
// first selection depends on that. The errors carry a cell as target (row 2), while the warnings
// get -1 and no window and so have none.
CPlauCtrlV2 listWith(int errors, int warnings) {
    CPlauCtrlV2 list;
    for (int i = 0; i < errors; ++i) list.AddGridMessage(CPlauCtrlV2::kError, "Eingabe\\Fehler", 1, nullptr, 2, 3);
    for (int i = 0; i < warnings; ++i) list.AddControlMessage(CPlauCtrlV2::kWarning, "Eingabe\\Warnung", -1, nullptr, FALSE);
    return list;
}

// Reads the control's own style bit, so the answer does not depend on whether its parent is
// visible. The id has to exist in the dialog, as the pointer is used unchecked.
bool shown(CDialog& d, int id) { return (d.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
bool enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

// Every item of the tree in pre-order with its depth: "  text" per level.
void collect(CTreeCtrl& tree, HTREEITEM item, int depth, std::vector<std::string>& out) {
    // The loop walks the siblings and the recursion the children. A null item ends both, so an
    // empty tree or a leaf adds nothing.
    for (HTREEITEM i = item; i; i = tree.GetNextSiblingItem(i)) {
        out.push_back(std::string(2 * depth, ' ') + tree.GetItemText(i));
        collect(tree, tree.GetChildItem(i), depth + 1, out);
    }
}

class PlauDialog : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
};

}  // namespace

TEST(CPlauCtrlV2, CountsKindsAndKnowsTargets) {
    CPlauCtrlV2 list = listWith(1, 2);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetErrorCount(), 1);
    EXPECT_EQ(list.GetWarningCount(), 2);
    // A kind that no message has counts as 0 instead of failing.
    EXPECT_EQ(list.CountKind(0x1234), 0);
    EXPECT_EQ(list.GetMessage(0).image, 0);
    EXPECT_EQ(list.GetMessage(1).image, 1);
    EXPECT_TRUE(list.GetMessage(0).HasTarget());
    EXPECT_FALSE(list.GetMessage(1).HasTarget());
    // With three messages the valid indices are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(list.GetMessage(3), std::out_of_range);
    EXPECT_THROW(list.GetMessage(-1), std::out_of_range);
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    // Each part of a target is a target.
    CPlauCtrlV2::CMessage m;
    EXPECT_FALSE(m.HasTarget());
    // Column 0 is a real column, so "not set" must be a value other than 0.
    m.column = 0;
    EXPECT_TRUE(m.HasTarget());
}

// What the dialog shows for errors and warnings: the counts, and either
// "Abbrechen" or "Berechnung starten" in their one place.
TEST_F(PlauDialog, ShowsCountsAndTheButtonsTheMessagesAllow) {
    struct Case {
        int errors, warnings;
        bool cancel, start;
        INT_PTR unattended;  // what a run nobody answers gives
    };
    // A single error is enough to block the start: 1 error with 1 warning gives IDCANCEL, while 2
    // warnings alone give 3, the same result as a click on the start button.
    const Case cases[] = {{1, 1, true, false, IDCANCEL}, {0, 2, false, true, 3}, {2, 0, true, false, IDCANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.errors << " errors, " << c.warnings << " warnings");
        CPlauCtrlV2 list = listWith(c.errors, c.warnings);
        CPlauCtrlV2::CPlauDlg dlg;
        dlg.SetMessageList(&list);
        win::test::ScriptModal("CPlauDlg", [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), "Plausibilitätskontrolle v.2.0");
            EXPECT_EQ(d.GetDlgItemText(plau::kErrorCount), std::to_string(c.errors));
            EXPECT_EQ(d.GetDlgItemText(plau::kWarningCount), std::to_string(c.warnings));
            for (int id : {plau::kErrorCount, plau::kErrorLabel, plau::kWarningCount, plau::kWarningLabel, plau::kJump})
                EXPECT_TRUE(shown(d, id)) << id;
            EXPECT_FALSE(shown(d, IDOK));
            EXPECT_EQ(shown(d, IDCANCEL), c.cancel);
            EXPECT_EQ(shown(d, plau::kStartCalculation), c.start);
            // The first message is selected; an error here points at a cell.
            EXPECT_EQ(enabled(d, plau::kJump), c.errors > 0);
            // Ends the run directly, because the cancel button is hidden in the case with warnings
            // only.
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // The script above served one run only. This second dialog has none, which is why two
        // warnings give 3 here and not the script's IDCANCEL.
        CPlauCtrlV2::CPlauDlg unattended;
        unattended.SetMessageList(&list);
        EXPECT_EQ(unattended.DoModal(), c.unattended);
    }
}

// Every button and label shows its whole text in the dialog units the
// template was laid out in: "Berechnung starten" and "Zum Eingabefeld
// springen" inside their buttons' edges, the labels on their one line.
TEST_F(PlauDialog, EveryButtonAndLabelShowsItsWholeText) {
    struct Case {
        int id;
        int edges;  // pixels the control's frame takes from its width
    };
    const Case cases[] = {{plau::kStartCalculation, 4}, {plau::kJump, 4}, {IDOK, 6}, {IDCANCEL, 4},
                          {plau::kErrorLabel, 0}, {plau::kWarningLabel, 0}, {plau::kMessagesLabel, 0}};
    // One warning leaves IDOK and IDCANCEL hidden, but they are measured all the same: text, font
    // and client rectangle do not depend on visibility.
    CPlauCtrlV2 list = listWith(0, 1);
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetMessageList(&list);
    win::test::ScriptModal("CPlauDlg", [&](CDialog& d) {
        for (const Case& c : cases) {
            CWnd* control = d.GetDlgItem(c.id);
            ASSERT_NE(control, nullptr) << c.id;
            SCOPED_TRACE(control->GetWindowText());
            CClientDC dc(control);
            // Without the control's own font the extent would be measured in the device context's
            // default font and say nothing about the drawn text.
            dc.SelectObject(control->GetFont());
            CRect client;
            control->GetClientRect(&client);
            const CSize text = dc.GetTextExtent(control->GetWindowText());
            // The frame counts against the text: a client width of 100 with 4 pixels of edges
            // leaves 96 for the caption.
            EXPECT_LE(text.cx + c.edges, client.Width());
            EXPECT_LE(text.cy, client.Height());
        }
        EXPECT_TRUE(win::WriteWindowPng(d.m_hWnd, kostra::testing::PicturePath("plausibility_dialog.png")));
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(PlauDialog, MessagePathsBecomeATreeWithTheirIcons) {
    CPlauCtrlV2 list;
    // The backslash separates the levels of the tree. Parents are matched without regard to case
    // and keep the spelling that came first, so "LAUF 1" adds its message below "Lauf 1".
    list.AddGridMessage(CPlauCtrlV2::kError, "Lauf 1\\Höhe fehlt", 1, nullptr, 2, 1);
    list.AddControlMessage(CPlauCtrlV2::kWarning, "LAUF 1\\Stufe knapp", 2, nullptr, FALSE);  // same parent
    list.AddControlMessage(CPlauCtrlV2::kWarning, "Podest\\Breite", -1, nullptr, FALSE);
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetMessageList(&list);
    // Filled by the script while the tree control exists and compared after DoModal has returned.
    std::vector<std::string> tree;
    int images = 0;
    win::test::ScriptModal("CPlauDlg", [&](CDialog&) {
        CTreeCtrl& t = dlg.GetTree();
        collect(t, t.GetRootItem(), 0, tree);
        images = t.GetImageList(TVSIL_NORMAL)->GetImageCount();
        // The root item is "Lauf 1", its first child "Höhe fehlt" and the next sibling "Stufe
        // knapp".
        HTREEITEM stufe = t.GetNextSiblingItem(t.GetChildItem(t.GetRootItem()));
        int image = -1, selected = -1;
        t.GetItemImage(stufe, image, selected);
        EXPECT_EQ(image, 1);  // warning icon
        // The item data is the message's index in the list, which leads from a tree item back to
        // its message; "Stufe knapp" was added second.
        EXPECT_EQ(t.GetItemData(stufe), 1u);
        EXPECT_EQ(t.GetItemText(t.GetSelectedItem()), "Höhe fehlt");  // the first message's item
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(tree, (std::vector<std::string>{"Lauf 1", "  Höhe fehlt", "  Stufe knapp", "Podest", "  Breite"}));
    EXPECT_EQ(images, 2);  // the system's error and warning icons
}

// Enter, the jump button and a double click choose the selected message;
// without a selection the dialog stays open; a message without target
// leaves the jump button disabled.
TEST_F(PlauDialog, ChoosingAMessageEndsWithIdOk) {
    CPlauCtrlV2 list;
    // The message without target comes first so that the dialog opens with the jump button
    // disabled; selecting the second one must then enable it.
    list.AddControlMessage(CPlauCtrlV2::kWarning, "Hinweis\\ohne Ziel", -1, nullptr, FALSE);
    list.AddGridMessage(CPlauCtrlV2::kWarning, "Hinweis\\Zelle", 1, nullptr, 4, 2);
    struct Case {
        const char* how;
        INT_PTR result;
        int chosen;
    };
    // A chosen value of -1 marks the way out that picks no message, so the selection is not
    // checked for it.
    const Case cases[] = {{"enter", IDOK, 1}, {"jump", IDOK, 1}, {"double click", IDOK, 1}, {"start", 3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CPlauCtrlV2::CPlauDlg dlg;
        dlg.SetMessageList(&list);
        const std::string how = c.how;
        win::test::ScriptModal("CPlauDlg", [&](CDialog& d) {
            CTreeCtrl& t = dlg.GetTree();
            EXPECT_FALSE(enabled(d, plau::kJump));  // the first message has no target
            // No selection: Enter keeps the dialog open.
            t.SelectItem(nullptr);
            // Key names no window, so the tree needs the focus for Enter to reach it.
            t.SetFocus();
            win::test::Key(VK_RETURN);
            EXPECT_TRUE(d.IsModalRunning());
            HTREEITEM cell = t.GetNextSiblingItem(t.GetChildItem(t.GetRootItem()));
            t.SelectItem(cell);
            EXPECT_TRUE(enabled(d, plau::kJump));
            if (how == "enter") {
                win::test::Key(VK_RETURN);
            } else if (how == "jump") {
                CRect r;
                d.GetDlgItem(plau::kJump)->GetWindowRect(&r);
                // GetWindowRect gives screen coordinates, but the click is sent to the dialog with
                // a point in its client area.
                d.ScreenToClient(&r);
                win::test::Click(d.m_hWnd, r.CenterPoint());
            } else if (how == "double click") {
                CRect r;
                // TRUE restricts the rectangle to the item's text, so its centre lies on the
                // label. It is already in the tree's client coordinates and needs no conversion.
                t.GetItemRect(cell, &r, TRUE);
                win::test::DoubleClick(t.m_hWnd, r.CenterPoint());
            } else {
                CRect r;
                d.GetDlgItem(plau::kStartCalculation)->GetWindowRect(&r);
                d.ScreenToClient(&r);
                win::test::Click(d.m_hWnd, r.CenterPoint());
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        if (c.chosen >= 0) {
            // Asked after DoModal has returned, so the choice must outlive the dialog's window.
            EXPECT_EQ(dlg.GetSelectedMessage().text, "Hinweis\\Zelle");
            EXPECT_EQ(dlg.GetSelectedMessage().row, 4);
        }
    }
}

TEST_F(PlauDialog, TheOlderListShowsEveryTextAsAnError) {
    CPlausibilitaetDlg dlg;
    // "Breite fehlt" occurs only in this first set; if the second call appended instead, it would
    // turn up in the tree below.
    dlg.SetMessages({"Breite fehlt", "Lasten\\keine Last"});
    dlg.SetMessages({"Höhe fehlt", "Lasten\\keine Last", "lasten\\zu groß"});  // replaces
    std::vector<std::string> tree;
    win::test::ScriptModal("CPlausibilitaetDlg", [&](CDialog& d) {
        collect(dlg.GetTree(), dlg.GetTree().GetRootItem(), 0, tree);
        EXPECT_FALSE(shown(d, plau::kJump));
        EXPECT_TRUE(shown(d, IDOK));
        EXPECT_EQ(d.GetWindowText(), "Plausibilitätskontrolle");
        // Enter alone has to end this dialog, as the script calls no EndDialog.
        win::test::Key(VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(tree, (std::vector<std::string>{"Höhe fehlt", "Lasten", "  keine Last", "  zu groß"}));
    ASSERT_EQ(dlg.GetEntries().size(), 3u);
    // The texts come without a kind, so the dialog assigns it: the entry gets image 0, the index
    // that error messages have in the list above.
    EXPECT_EQ(dlg.GetEntries()[2].kind, 1);
    EXPECT_EQ(dlg.GetEntries()[2].image, 0);
}

// A run nobody answers (no screen, no script) tells the list in one message
// box, errors first, so that an unattended calculation says why it did not
// run; a run a user answers shows no box.
TEST_F(PlauDialog, AnUnattendedRunTellsTheListInOneMessage) {
    struct Case {
        const char* what;
        int errors, warnings;
        INT_PTR result;
        const char* text;
    };
    const Case cases[] = {
        {"errors and a warning", 1, 1, IDCANCEL,
         "Plausibilitätskontrolle\nFehler: Eingabe\\Fehler\nWarnung: Eingabe\\Warnung"},
        {"warnings only", 0, 2, 3, "Plausibilitätskontrolle\nWarnung: Eingabe\\Warnung\nWarnung: Eingabe\\Warnung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log grows with each box, so it is emptied per case for the count of 1 to mean this
        // run alone.
        win::test::ResetMessageBoxes();
        // Filled by hand because listWith would add the errors first and hide whether the box
        // sorts them.
        CPlauCtrlV2 list;
        // The warning first: the box still names the errors first.
        for (int i = 0; i < c.warnings; ++i) list.AddControlMessage(CPlauCtrlV2::kWarning, "Eingabe\\Warnung", -1, nullptr, FALSE);
        for (int i = 0; i < c.errors; ++i) list.AddGridMessage(CPlauCtrlV2::kError, "Eingabe\\Fehler", 1, nullptr, 2, 3);
        CPlauCtrlV2::CPlauDlg dlg;
        dlg.SetMessageList(&list);
        EXPECT_EQ(dlg.DoModal(), c.result);
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text, c.text);
    }
    win::test::ResetMessageBoxes();
    CPlausibilitaetDlg older;
    older.SetMessages({"Breite fehlt", "Höhe fehlt"});
    // Unlike the list dialog, which gives IDCANCEL as soon as there is an error, this one ends an
    // unattended run with IDOK although its texts are reported as errors.
    EXPECT_EQ(older.DoModal(), IDOK);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Plausibilitätskontrolle\nFehler: Breite fehlt\nFehler: Höhe fehlt");

    win::test::ResetMessageBoxes();
    CPlauCtrlV2 list = listWith(1, 0);
    CPlauCtrlV2::CPlauDlg answered;
    answered.SetMessageList(&list);
    // The script makes this an answered run. IDCANCEL would also come from an unattended run with
    // an error, so the empty log is what tells the two apart.
    win::test::ScriptModal("CPlauDlg", [](CDialog& d) { d.EndDialog(IDCANCEL); });
    EXPECT_EQ(answered.DoModal(), IDCANCEL);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}
