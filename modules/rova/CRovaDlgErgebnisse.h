#pragma once
// "Ergebnisse" (page 9024 of the cross-section main dialog): a tree with a
// node per load collective and a leaf per requested check; a selected leaf
// shows the check's numbers as a short text, built from a template by check
// kind, design code and section mode. Each leaf's icon is the verdict the
// calculation stored for it. "Ergebnis erzeugen" makes and opens
// the output document.
#include <string>
#include <vector>

#include "dialogkit/ResultTree.h"
#include "ui/CDlgBase.h"
#include "win/CTreeCtrl.h"

class CRovaData;

class CRovaDlgErgebnisse : public CDlgBase {
    DECLARE_DYNAMIC(CRovaDlgErgebnisse)
public:
    static constexpr UINT IDD = 9024;
    enum { kTree = 22152, kText = 22153, kCreate = 22295 };

    explicit CRovaDlgErgebnisse(CWnd* parent = nullptr);
    ~CRovaDlgErgebnisse() override;

    // Stores the data pointer and the page in the data object.
    void AttachData(CBaseData* data) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;

    // FALSE: the tree rebuilt from the collectives' check switches. Both: the
    // result text becomes a single blank, then the text control exchanges.
    BOOL UpdatePage(BOOL bSave);
    // The tree's entries: a node per collective, a leaf per requested check
    // with its record's number as id and as its result's key, its tick by
    // the verdict stored with the results (a check without a result record
    // is not made).
    static ResultTree BuildResultTree(const CRovaData& data);
    // The icon of check number's leaf in that tree; kIconNotMade without one.
    static int LeafIcon(const CRovaData& data, int number);
    // The text of the selected leaf.
    void OnSelChanged();
    // The text of check number (100 x (collective + 1) + kind) in the text
    // control; empty for a number whose last digit is no check kind.
    void ShowResult(int number);
    // The result text of check number from its result record's template;
    // empty when there is no record, no template or the design code is none
    // of the module's.
    void FormatResult(int number);
    // "Ergebnis erzeugen": the data object's output document.
    void OnCreateResult();

    // The label of a collective's node: "LK[n] Ed" ... by its group, "LK[n]"
    // for a group outside 0 to 5.
    static std::string CollectiveLabel(int nummer, int gruppe);

    CTreeCtrl m_tree;
    std::string m_strErgebnis;  // the text of 22153
    std::string m_strPath;      // the path of the selected item
    std::string m_strUnused;
    CRovaData* m_pData = nullptr;
    // The tab stop of 22153 in dialog units, as ShowResult computes it.
    int m_nTabStop = 0;

private:
    CSize m_leastSize;  // the least size the page lays its controls out in
};

// A template's conversions ("%.3lf" and the like) filled in order with the
// values; a conversion without a value or of another kind stays as written.
std::string FillRovaTemplate(const std::string& text, const std::vector<double>& values);
