// The results tab of kostra edit on the GTK screen (KOSTRA_XVFB_SCREEN: 1280 x
// 1024 and 1600 x 1000), driven as a person does: every check's tick in the
// results tree is the verdict the calculation stored, the one `kostra calc`
// ends with and the frame's line names; a check that does not hold never
// reads as met. The preview's result sketch follows the node chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "../CEditFrame.h"
#include "../Commands.h"
#include "../Edit.h"
#include "HostRun.h"
#include "ModuleEditOnScreen.h"
#include "ScreenTest.h"
#include "frame/CProgDB.h"
#include "windowhelpers/ProgramImages.h"
#include "graph2d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "win/CImageList.h"
#include "win/CTabCtrl.h"
#include "win/CTreeCtrl.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;
using namespace host_test;
using host::CEditFrame;
using kostra::testing::ReadFileBytes;

namespace {

// Controls of the stairs module's windows by their ids: the main dialog's tab
// control, the results page's tree, the preview's tab control.
constexpr int kTabControl = 25514;
constexpr int kResultTree = 53034;
constexpr int kPreviewTabs = 25603;
constexpr int kResultsTab = 4;

// What an item's icon shows, told apart by its picture: the tree's own image
// list is the module's, whose indexes need not be this program's.
std::string shownVerdict(const CTreeCtrl& tree, HTREEITEM item) {
    int image = -1, selected = -1;
    if (!tree.GetItemImage(item, image, selected)) return "?";
    const CImageList* list = tree.GetImageList(TVSIL_NORMAL);
    if (!list) return "?";
    const std::string shown = list->Picture(image).Dump();
    const std::pair<int, const char*> kinds[] = {
        {520, "erfüllt"}, {522, "nicht erfüllt"}, {523, "nicht gemacht"}, {519, "Ordner"}, {104, "Gruppe"}};
    for (const auto& [id, name] : kinds)
        if (GetProgramImages().Picture(g_ProgDB.GetIconIndex(id)).Dump() == shown) return name;
    return "?";
}

struct Node {
    std::string verdict;
    bool leaf = false;
};

// Every item of the tree by its path, each expanded as a person opens it.
void readTree(CTreeCtrl& tree, HTREEITEM parent, const std::string& prefix, std::map<std::string, Node>& nodes) {
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item)) {
        const std::string path = prefix.empty() ? std::string(tree.GetItemText(item)) : prefix + "\\" + tree.GetItemText(item);
        const bool leaf = !tree.ItemHasChildren(item);
        if (!leaf) tree.Expand(item, TVE_EXPAND);
        nodes[path] = {shownVerdict(tree, item), leaf};
        readTree(tree, item, path, nodes);
    }
}

std::string dump(const std::map<std::string, Node>& nodes) {
    std::string out;
    for (const auto& [path, node] : nodes) out += path + ": " + node.verdict + "\n";
    return out;
}

bool under(const std::string& path, const std::string& folder) { return path.rfind(folder + "\\", 0) == 0; }

// The item at the path (its texts joined by "\\"); null when there is none.
HTREEITEM itemAt(const CTreeCtrl& tree, const std::string& path) {
    for (HTREEITEM i = tree.GetRootItem(); i;) {
        std::string p;
        for (HTREEITEM at = i; at; at = tree.GetParentItem(at))
            p = p.empty() ? std::string(tree.GetItemText(at)) : std::string(tree.GetItemText(at)) + "\\" + p;
        if (p == path) return i;
        HTREEITEM next = tree.GetChildItem(i);
        while (!next && i) {
            next = tree.GetNextSiblingItem(i);
            if (!next) i = tree.GetParentItem(i);
        }
        i = next;
    }
    return nullptr;
}

// The visible window with the id below the parent (depth first).
CWnd* visibleBelow(CWnd* parent, int id) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child || !child->IsWindowVisible()) continue;
        if (child->GetDlgCtrlID() == id) return child;
        if (CWnd* found = visibleBelow(child, id)) return found;
    }
    return nullptr;
}

// The first visible graph control below the window.
CQuorvis2D* visibleGraph(CWnd* parent) {
    for (HWND h = ::GetWindow(parent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* child = CWnd::FromHandle(h);
        if (!child || !child->IsWindowVisible()) continue;
        if (auto* graph = dynamic_cast<CQuorvis2D*>(child); graph && graph->GetControl()) return graph;
        if (CQuorvis2D* found = visibleGraph(child)) return found;
    }
    return nullptr;
}

class ResultsOnScreen : public ModuleEditOnScreen {
protected:
    CTabCtrl* mainTabs() const { return dynamic_cast<CTabCtrl*>(findBelow(m_frame->MainDialog(), kTabControl)); }
    CTreeCtrl* resultTree() const { return dynamic_cast<CTreeCtrl*>(findBelow(m_frame->MainDialog(), kResultTree)); }

    // The landing example, its effective depth as typed: 16.5 cm leaves the
    // bottom bars a = 35 mm from the face, as F 90-A asks; 17 cm leaves 30 mm.
    std::string landing(const std::string& name, const char* depth) {
        std::string text = ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/stov/podest.qvx");
        const std::string typed = "quer_d=\"16.5\"";
        const std::size_t at = text.find(typed);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) text.replace(at, typed.size(), std::string("quer_d=\"") + depth + "\"");
        return m_dir.write(name, text);
    }

    // `kostra calc` of a copy: its exit status and what it prints.
    int calcCopy(const std::string& pos, std::string& out) {
        const std::string copy = m_dir.write("kopie_" + fs::path(pos).filename().string(), ReadFileBytes(pos));
        int status = -1;
        out = kostra::testing::RunCommand(bin() + "/kostra calc '" + copy + "'", &status);
        return status;
    }

    // The results tab clicked, the tree read back item by item.
    std::map<std::string, Node> resultsOnScreen(const std::string& picture) {
        std::map<std::string, Node> nodes;
        CTabCtrl* tabs = mainTabs();
        EXPECT_NE(tabs, nullptr);
        if (!tabs) return nodes;
        clickTab(tabs, kResultsTab);
        EXPECT_EQ(tabs->GetCurSel(), kResultsTab);
        CTreeCtrl* tree = resultTree();
        EXPECT_NE(tree, nullptr);
        if (!tree) return nodes;
        readTree(*tree, nullptr, "", nodes);
        keep((picture + "_" + screenName() + ".png").c_str());
        return nodes;
    }
};

}  // namespace

// A landing whose bars lie 30 mm from the face where F 90-A asks 35 mm: the
// calculation ends with 3 and names the fire check of each of the five
// points; the line of the frame says the same after Berechnen; and on the
// results tab the five fire points, their group, the landing and its header
// show the red cross, while bending, supports, shear and cracks, which hold,
// show the tick.
TEST_F(ResultsOnScreen, ALandingThatFailsItsFireCheckShowsItInEveryTick) {
    const std::string pos = landing("podest_a30.qvx", "17");
    std::string out;
    ASSERT_EQ(calcCopy(pos, out), 3) << out;
    const std::string failed = "Achsabstand a = 30 mm kleiner als der für F 90-A erforderliche 35 mm";
    std::size_t named = 0;
    for (std::size_t at = out.find(failed); at != std::string::npos; at = out.find(failed, at + 1)) ++named;
    EXPECT_EQ(named, 5u) << out;

    open(pos);
    const std::map<std::string, Node> nodes = resultsOnScreen("results_landing_fails");
    const std::string fire = "Podeste\\P1\\Brandschutz";
    int fireLeaves = 0, metLeaves = 0;
    for (const auto& [path, node] : nodes) {
        SCOPED_TRACE(path);
        if (under(path, fire)) {
            ++fireLeaves;
            EXPECT_EQ(node.verdict, "nicht erfüllt");
        } else if (node.leaf) {
            ++metLeaves;
            EXPECT_EQ(node.verdict, "erfüllt");
        }
    }
    EXPECT_EQ(fireLeaves, 5) << dump(nodes);
    EXPECT_GT(metLeaves, 0) << dump(nodes);
    for (const char* above : {"Podeste", "Podeste\\P1", "Podeste\\P1\\Brandschutz"}) {
        ASSERT_TRUE(nodes.count(above)) << above << "\n" << dump(nodes);
        EXPECT_EQ(nodes.at(above).verdict, "nicht erfüllt") << above;
    }
    // The fire points scrolled into view, as a person scrolls to them.
    if (const HTREEITEM last = itemAt(*resultTree(), fire + "\\M.2 Drill")) resultTree()->EnsureVisible(last);
    keep(("results_landing_fails_fire_" + screenName() + ".png").c_str());

    // Berechnen: the box with the checks that do not hold is answered; the
    // line names them as calc did.
    press(CEditFrame::kCalculate, VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->StatusLine().find(failed) != std::string::npos; }, 20000))
        << m_frame->StatusLine();
    EXPECT_NE(m_frame->StatusLine().find("nicht erfüllt"), std::string::npos) << m_frame->StatusLine();
}

// The example as it stands holds every check: calc ends with 0 and every
// check of the tree shows the tick, none a cross or a question mark.
TEST_F(ResultsOnScreen, ALandingThatHoldsShowsEveryTickMet) {
    const std::string pos = landing("podest.qvx", "16.5");
    std::string out;
    ASSERT_EQ(calcCopy(pos, out), 0) << out;

    open(pos);
    const std::map<std::string, Node> nodes = resultsOnScreen("results_landing_holds");
    int leaves = 0;
    for (const auto& [path, node] : nodes) {
        SCOPED_TRACE(path);
        EXPECT_NE(node.verdict, "nicht erfüllt");
        EXPECT_NE(node.verdict, "nicht gemacht");
        EXPECT_NE(node.verdict, "?");
        if (node.leaf) {
            ++leaves;
            EXPECT_EQ(node.verdict, "erfüllt");
        }
    }
    EXPECT_GT(leaves, 5) << dump(nodes);
}

// The preview's result sketch follows the check chosen in the tree: the
// landing's bending and then its supports, each clicked as a person does,
// draw two different sketches; a fire point, which has none, empties the
// view with a note.
TEST_F(ResultsOnScreen, ThePreviewFollowsTheNodeChosen) {
    const std::string pos = landing("podest.qvx", "16.5");
    open(pos);
    resultsOnScreen("results_landing_preview");
    CTreeCtrl* tree = resultTree();
    ASSERT_NE(tree, nullptr);
    auto* previewTabs = dynamic_cast<CTabCtrl*>(findBelow(m_frame->Preview(), kPreviewTabs));
    ASSERT_NE(previewTabs, nullptr);
    EXPECT_EQ(previewTabs->GetCurSel(), 3);

    // Clicks the item at the path and answers what the preview's result sketch drew.
    auto choose = [&](const std::string& path) -> std::vector<std::string> {
        const HTREEITEM item = itemAt(*tree, path);
        EXPECT_NE(item, nullptr) << path;
        if (!item) return {};
        tree->EnsureVisible(item);
        CRect rect;
        tree->GetItemRect(item, &rect, TRUE);
        clickAt(tree->m_hWnd, rect);
        Pump(300);
        EXPECT_EQ(tree->GetSelectedItem(), item) << path;
        CQuorvis2D* graph = visibleGraph(m_frame->Preview());
        EXPECT_NE(graph, nullptr);
        return graph ? graph->GetControl()->Calls() : std::vector<std::string>{};
    };
    const std::vector<std::string> bending = choose("Podeste\\P1\\Biegebewehrung\\M.x Rand");
    keep(("results_landing_preview_bending_" + screenName() + ".png").c_str());
    const std::vector<std::string> supports = choose("Podeste\\P1\\Auflager");
    keep(("results_landing_preview_supports_" + screenName() + ".png").c_str());
    EXPECT_FALSE(bending.empty());
    EXPECT_FALSE(supports.empty());
    EXPECT_NE(bending, supports);
    // A fire point has no sketch of its own: the supports' sketch does not
    // stay beside it, the view says there is none.
    const std::vector<std::string> fire = choose("Podeste\\P1\\Brandschutz\\M.x Rand");
    keep(("results_landing_preview_fire_" + screenName() + ".png").c_str());
    EXPECT_NE(fire, supports);
    EXPECT_TRUE(std::any_of(fire.begin(), fire.end(), [](const std::string& call) {
        return call.find("keine Ergebnisskizze") != std::string::npos;
    })) << fire.size();
}
