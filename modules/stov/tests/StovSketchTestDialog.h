#pragma once
// Stand-ins for the stairs main dialog and preview until they exist: a main
// dialog that records the tabs and grid cells a pick asks for, and a test
// dialog with the preview's graph-control windows (the six of the 2D page in
// page order, the 3D page's header strip and its 3D control, the result
// page's control) and a selected tab, handed to a stairs data object as the
// preview would hand them.
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "stov/CStovData.h"
#include "win/CWnd.h"

namespace stov_test {

class CTestMainDlg : public StovMainDialog {
public:
    struct Cell {
        int tab;
        StovGrid grid;
        int row, column;
    };

    int GetCurrentTab() const override { return tab; }
    // Records the tab; a change of tab redraws the data's 2D sketch, as the
    // main dialog's page change does, when a data object is attached.
    void SelectTab(int newTab) override;
    void SelectGridCell(StovGrid grid, int row, int column) override;

    int tab = CStovData::kTabLauf;
    CStovData* redraws = nullptr;
    std::vector<int> selectedTabs;
    std::vector<Cell> cells;
};

class CTestPreviewDlg : public StovPreviewDialog {
public:
    CTestPreviewDlg();
    ~CTestPreviewDlg() override;
    int SelectedTab() const override { return tab; }
    void ShowEditButtons(int mode) override { editButtonModes.push_back(mode); }

    // Gives the data the windows and this preview.
    void Attach(CStovData& data);
    // Empties the call logs of every control.
    void ForgetCalls();
    // The calls control i (1 to 6, in page order) logged.
    const std::vector<std::string>& Calls(int control) const;
    const std::vector<std::string>& Calls3D() const;
    const std::vector<std::string>& CallsHeader3D() const;
    const std::vector<std::string>& CallsResult() const;
    // Writes control i as <name>.png and <name>.svg into the pictures folder; TRUE when both are written.
    bool Keep(int control, const std::string& name);
    // The same for any of the windows.
    static bool KeepWindow(CWnd& window, const std::string& name);

    class CHost : public CWnd {};
    CHost host;
    CQuorvis2D views[6];
    CQuorvis2D header3D;
    CQuorvis3D view3D;
    CQuorvis2D result;
    int tab = kTab2D;
    std::vector<int> editButtonModes;
};

using Calls = std::vector<std::string>;

// A stairs position on the preview's test windows, the main dialog on a tab.
struct Sketches {
    CStovData data;
    CTestMainDlg main;
    CTestPreviewDlg preview;
    explicit Sketches(int tab = CStovData::kTabLauf) {
        main.tab = tab;
        data.SetMainDlg(&main);
        preview.Attach(data);
    }
    CStovData::StovLauf& AddLauf(const std::string& name) {
        data.m_lauf.emplace_back();
        data.m_lauf.back().bezeichnung = name;
        return data.m_lauf.back();
    }
    CStovData::StovPode& AddPode(const std::string& name) {
        data.m_pode.emplace_back();
        data.m_pode.back().bezeichnung = name;
        return data.m_pode.back();
    }
};

inline std::string Joined(const Calls& calls) {
    std::string s;
    for (const std::string& c : calls) s += c + "\n";
    return s;
}

// The calls of one name, in order.
inline Calls Named(const Calls& calls, const std::string& name) {
    Calls out;
    for (const std::string& c : calls)
        if (c.rfind(name + "(", 0) == 0) out.push_back(c);
    return out;
}

inline bool Contains(const Calls& calls, const std::string& text) {
    for (const std::string& c : calls)
        if (c.find(text) != std::string::npos) return true;
    return false;
}

// The numbers of a logged call in order (colours 0x... included), texts skipped.
inline std::vector<double> Numbers(const std::string& call) {
    std::vector<double> out;
    std::size_t i = call.find('(');
    if (i == std::string::npos) return out;
    ++i;
    while (i < call.size()) {
        const char ch = call[i];
        if (ch == '"') {
            const std::size_t end = call.find('"', i + 1);
            if (end == std::string::npos) break;
            i = end + 1;
            continue;
        }
        if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.') {
            char* end = nullptr;
            const bool hex = ch == '0' && i + 1 < call.size() && call[i + 1] == 'x';
            const double v = hex ? static_cast<double>(std::strtoul(call.c_str() + i, &end, 16))
                                 : std::strtod(call.c_str() + i, &end);
            out.push_back(v);
            i = static_cast<std::size_t>(end - call.c_str());
            continue;
        }
        ++i;
    }
    return out;
}

}  // namespace stov_test
