// OLE data and drag and drop: a text source on the clipboard, data objects
// reading it, and scripted drags over registered drop targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/Clipboard.h"
#include "win/Ole.h"

namespace {

// A drop target that writes down every event and answers as told.
class CRecordingTarget : public COleDropTarget {
public:
    std::vector<std::string> log;
    DROPEFFECT answer = DROPEFFECT_MOVE;
    // What OnDrop returns; FALSE makes the whole drag end in DROPEFFECT_NONE, although the drop
    // was delivered.
    BOOL dropAnswer = TRUE;
    std::string dropped;

    static std::string Keys(DWORD keyState) { return (keyState & MK_CONTROL) ? " ctrl" : ""; }
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD keyState, CPoint p) override {
        log.push_back("enter " + std::to_string(p.x) + "," + std::to_string(p.y) + Keys(keyState));
        // The event is logged before the data is looked at, so a refused enter shows in the log
        // too.
        return data->IsDataAvailable(CF_TEXT) ? Answer(keyState) : DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD keyState, CPoint p) override {
        log.push_back("over " + std::to_string(p.x) + "," + std::to_string(p.y) + Keys(keyState));
        return Answer(keyState);
    }
    void OnDragLeave(CWnd*) override { log.push_back("leave"); }
    // The effect is logged as its number, 1 for a copy and 2 for a move. The text is read even
    // when dropAnswer is about to refuse the drop.
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint) override {
        log.push_back("drop " + std::to_string(effect));
        win::GetText(*data, dropped);
        return dropAnswer;
    }
    // Refusal comes before the keys: with answer at DROPEFFECT_NONE, Ctrl changes nothing.
    // Otherwise Ctrl turns the answer into a copy.
    DROPEFFECT Answer(DWORD keyState) const {
        if (answer == DROPEFFECT_NONE) return DROPEFFECT_NONE;
        return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : answer;
    }
};

// Records the scroll codes without calling the base class, so the requests can be compared in
// order.
class CScrollCounter : public CWnd {
public:
    std::vector<UINT> scrolls;
    void OnVScroll(UINT code, UINT, CScrollBar*) override { scrolls.push_back(code); }
};

class OleTest : public ::testing::Test {
protected:
    // The windows have to exist before targets can register on them. Between a (x 0 to 100) and b
    // (x 200 to 300) lies a strip that belongs to the parent alone, which has no target.
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(AfxOleInit());  // drop targets register with OLE running
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
        a.CreateWnd(&parent, 1, CRect(0, 0, 100, 100), "", WS_CHILD | WS_VISIBLE);
        b.CreateWnd(&parent, 2, CRect(200, 0, 300, 100), "", WS_CHILD | WS_VISIBLE);
        ASSERT_TRUE(targetA.Register(&a));
        ASSERT_TRUE(targetB.Register(&b));
    }
    void TearDown() override {
        // The targets let go while their windows still exist; the reset comes last.
        targetA.Revoke();
        targetB.Revoke();
        win::test::Reset();
    }
    using Step = win::test::DragStep;
    CWnd parent, a, b;
    CRecordingTarget targetA, targetB;
};

}  // namespace

TEST_F(OleTest, ATextSourceOnTheClipboardOutlivesItself) {
    COleDataSource* source = win::NewTextSource("a\tb");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->HasFormat(CF_TEXT));
    // Counted while the source still holds its block. The same count after SetClipboard means that
    // exactly one block for the text is left, neither lost nor doubled.
    const int blocks = win::test::GlobalBlockCount();
    source->SetClipboard();  // the source is gone now, its text is the clipboard's
    EXPECT_EQ(win::test::GlobalBlockCount(), blocks);
    std::string text;
    ASSERT_TRUE(win::GetClipboardText(text));
    EXPECT_EQ(text, "a\tb");
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(data.IsDataAvailable(13));
    // Emptied so that the next comparison cannot pass on the text read before.
    text.clear();
    ASSERT_TRUE(win::GetText(data, text));
    EXPECT_EQ(text, "a\tb");
    EXPECT_EQ(win::test::GlobalBlockCount(), blocks);  // the copy was freed
    COleDataObject empty;
    EXPECT_FALSE(empty.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(win::GetText(empty, text));
}

TEST_F(OleTest, ASourceFreesItsBlocks) {
    const int before = win::test::GlobalBlockCount();
    COleDataSource* source = win::NewTextSource("x");
    EXPECT_EQ(win::test::GlobalBlockCount(), before + 1);
    // The allocation brings the count to before + 2, and freeing the replaced block brings it back
    // to before + 1. The source owns the new block from here on, so the test must not free it.
    source->CacheGlobalData(CF_TEXT, ::GlobalAlloc(GMEM_MOVEABLE, 4));  // replaces the first block
    EXPECT_EQ(win::test::GlobalBlockCount(), before + 1);
    delete source;
    EXPECT_EQ(win::test::GlobalBlockCount(), before);
}

TEST_F(OleTest, ADragMovesOverTargetsAndDrops) {
    std::unique_ptr<COleDataSource> source(win::NewTextSource("2,5"));
    // Points are in client coordinates of the step's window: {30, 40} over b arrives as 30,40
    // although b starts at x 200 of the parent. The drop step names no window and falls on the
    // target reached last.
    win::test::ScriptDrag({{Step::Over, a.m_hWnd, {10, 10}, 0},
                           {Step::Over, a.m_hWnd, {20, 20}, 0},
                           {Step::Over, parent.m_hWnd, {150, 50}, 0},  // no target between the two
                           {Step::Over, b.m_hWnd, {30, 40}, 0},
                           {Step::Drop, nullptr, {}, 0}});
    EXPECT_EQ(source->DoDragDrop(), DROPEFFECT_MOVE);
    EXPECT_EQ(targetA.log, (std::vector<std::string>{"enter 10,10", "over 20,20", "leave"}));
    EXPECT_EQ(targetB.log, (std::vector<std::string>{"enter 30,40", "drop 2"}));  // no leave after a drop
    EXPECT_EQ(targetB.dropped, "2,5");
    EXPECT_EQ(win::test::DragResults(), (std::vector<DROPEFFECT>{DROPEFFECT_MOVE}));
}

TEST_F(OleTest, DragEndsAsTheTargetAndTheKeysDecide) {
    struct Case {
        const char* name;
        DWORD keys;
        DROPEFFECT answer;
        BOOL dropAnswer;
        DWORD allowed;
        Step::Kind end;
        DROPEFFECT result;
        const char* last;
    };
    // A drop step reaches OnDrop only if the target's answer is among the allowed effects. In
    // "move not allowed" the answer is 2 and only 1 is allowed, so the target hears a leave
    // instead and the result is DROPEFFECT_NONE.
    const Case cases[] = {
        {"copy with Ctrl", MK_CONTROL, DROPEFFECT_MOVE, TRUE, DROPEFFECT_COPY | DROPEFFECT_MOVE, Step::Drop, DROPEFFECT_COPY, "drop 1"},
        {"refused over", 0, DROPEFFECT_NONE, TRUE, DROPEFFECT_COPY | DROPEFFECT_MOVE, Step::Drop, DROPEFFECT_NONE, "leave"},
        {"refused drop", 0, DROPEFFECT_MOVE, FALSE, DROPEFFECT_COPY | DROPEFFECT_MOVE, Step::Drop, DROPEFFECT_NONE, "drop 2"},
        {"move not allowed", 0, DROPEFFECT_MOVE, TRUE, DROPEFFECT_COPY, Step::Drop, DROPEFFECT_NONE, "leave"},
        {"Escape", 0, DROPEFFECT_MOVE, TRUE, DROPEFFECT_COPY | DROPEFFECT_MOVE, Step::Cancel, DROPEFFECT_NONE, "leave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One target serves all cases, so its log and answers are set anew each time.
        targetA.log.clear();
        targetA.answer = c.answer;
        targetA.dropAnswer = c.dropAnswer;
        std::unique_ptr<COleDataSource> source(win::NewTextSource("t"));
        win::test::ScriptDrag({{Step::Over, a.m_hWnd, {50, 50}, c.keys}, {c.end, nullptr, {}, 0}});
        EXPECT_EQ(source->DoDragDrop(c.allowed), c.result);
        ASSERT_FALSE(targetA.log.empty());
        EXPECT_EQ(targetA.log.back(), c.last);
    }
    // Each script was used up by its own drag, so this one finds no steps and returns without
    // touching a target.
    std::unique_ptr<COleDataSource> source(win::NewTextSource("t"));
    targetA.log.clear();
    EXPECT_EQ(source->DoDragDrop(), DROPEFFECT_NONE);  // nobody drives it
    EXPECT_TRUE(targetA.log.empty());
}

TEST_F(OleTest, TargetsRegisterOncePerWindowAndGoWithTheirObject) {
    CRecordingTarget other;
    EXPECT_FALSE(other.Register(&a));  // a has one
    EXPECT_FALSE(other.Register(nullptr));
    // The failed attempt of the other target has not displaced the first one.
    EXPECT_EQ(win::DropTargetOf(a.m_hWnd), &targetA);
    {
        CRecordingTarget scoped;
        CWnd c;
        c.CreateWnd(&parent, 3, CRect(0, 150, 50, 200), "", WS_CHILD | WS_VISIBLE);
        ASSERT_TRUE(scoped.Register(&c));
        EXPECT_EQ(win::DropTargetOf(c.m_hWnd), &scoped);
        scoped.Revoke();
        EXPECT_EQ(win::DropTargetOf(c.m_hWnd), nullptr);
        // A revoked target can register again. This registration is left standing: at the end of
        // the block c is destroyed first, being declared later, and then scoped.
        EXPECT_TRUE(scoped.Register(&c));
    }
    // a child without a target of its own passes the drag to its parent's
    CWnd inner;
    inner.CreateWnd(&a, 4, CRect(10, 10, 30, 30), "", WS_CHILD | WS_VISIBLE);
    std::unique_ptr<COleDataSource> source(win::NewTextSource("t"));
    // The point is converted for the window whose target answers: inner sits at 10,10 of a, so its
    // 1,2 becomes 11,12.
    win::test::ScriptDrag({{Step::Over, inner.m_hWnd, {1, 2}, 0}, {Step::Cancel}});
    source->DoDragDrop();
    // The first entry is checked, as the cancel adds a leave behind it.
    EXPECT_EQ(targetA.log.front(), "enter 11,12");
}

TEST_F(OleTest, TheDefaultDragScrollScrollsNearTheEdge) {
    CScrollCounter list;
    list.CreateWnd(&parent, 5, CRect(0, 150, 100, 250), "", WS_CHILD | WS_VISIBLE | WS_VSCROLL);
    COleDropTarget plain;
    ASSERT_TRUE(plain.Register(&list));
    CRect client;
    // The lower edge is taken from the client area, since that is what the points passed to
    // OnDragScroll refer to.
    list.GetClientRect(&client);
    EXPECT_EQ(plain.OnDragScroll(&list, 0, CPoint(20, 3)), DROPEFFECT_SCROLL | DROPEFFECT_MOVE);
    EXPECT_EQ(plain.OnDragScroll(&list, MK_CONTROL, CPoint(20, client.bottom - 2)), DROPEFFECT_SCROLL | DROPEFFECT_COPY);
    EXPECT_EQ(plain.OnDragScroll(&list, 0, CPoint(20, 50)), DROPEFFECT_NONE);
    // Two codes for three calls: y 3 scrolls up, bottom - 2 scrolls down, and y 50 is too far from
    // both edges to scroll.
    EXPECT_EQ(list.scrolls, (std::vector<UINT>{SB_LINEUP, SB_LINEDOWN}));
    EXPECT_EQ(plain.OnDragScroll(&a, 0, CPoint(1, 1)), DROPEFFECT_NONE);  // no scroll bars
}
