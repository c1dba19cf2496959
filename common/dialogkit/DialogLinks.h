#pragma once
// What a module's data object asks of its main dialog and its preview, so
// that it reaches both without knowing their classes: the main dialog's
// window and tab, a tab selected, the pages exchanged with the data; the
// preview's selected tab, a tab selected as the main dialog asks for it,
// the tab it returns to from its result tab, the stored 3D view, the data
// object that goes and a change of its output. The main dialog and the preview implement these; a
// module adds what its own data asks beyond them (the grids its checks point
// at, its pages, its sketch controls).
#include <cstdint>

class CBaseData;
class CWnd;

class ModuleMainDialog {
public:
    virtual ~ModuleMainDialog() = default;
    // The dialog's window, which a plausibility list leads back to; null where there is none.
    virtual CWnd* MainWindow() { return nullptr; }
    // The selected tab of the dialog's tab control; -1 for none.
    virtual int GetCurrentTab() const { return -1; }
    // Selects the page of the tab as a click on it would; the page change may
    // redraw the sketches.
    virtual void SelectTab(int tab) = 0;
    // The variable page exchanges with the data (TRUE: the controls into the
    // data, FALSE: the data into the controls); a dialog without one does nothing.
    virtual void UpdateVariablePage(int save) { (void)save; }
    // Every page with the data in the direction given (TRUE: the controls
    // into the data); the preview asks for it before its output and result
    // tabs. The dialog's result.
    virtual int ExchangeAllPages(int save) {
        (void)save;
        return 1;
    }
};

// The main dialog that shows a document: the frame calculates a position
// ("Berechnen") with a data object of its own, made apart from the dialog,
// whose input checks lead their messages ("Zum Eingabefeld springen") to the
// tab and cell of the dialog that shows the document. A dialog names the
// document it was given (0: none) and is forgotten when it goes; null where
// no dialog of the module shows the document.
void ShowsDocument(ModuleMainDialog* dialog, std::int64_t doc);
ModuleMainDialog* MainDialogShowing(std::int64_t doc);

// The start of a data object's Redraw whose sketches show what the pages
// show: the main dialog's pages taken into the data first (none without a
// main dialog). A page exchange that redraws again (exchanging is set
// meanwhile) draws only, so the pages are taken once.
inline void TakePagesBeforeDrawing(ModuleMainDialog* main, bool& exchanging) {
    if (!main || exchanging) return;
    exchanging = true;
    main->ExchangeAllPages(1);
    exchanging = false;
}

class ModulePreviewDialog {
public:
    // What a preview's tab shows; a module's table of tabs (PreviewTabs)
    // puts them in its order.
    enum Tab { kTab3D = 0, kTab2D = 1, kTabOutput = 2, kTabResult = 3 };

    virtual ~ModulePreviewDialog() = default;
    // What the selected tab shows (Tab); -1 for none, which draws nothing.
    virtual int SelectedTab() const = 0;
    // Selects the tab that shows the kind (Tab) as the main dialog asks for
    // it: nothing for the tab shown or a kind the preview lacks; with the
    // flag the result tab may switch the main dialog to its results.
    virtual void SelectTab(int tab, int flag) { (void)tab, (void)flag; }
    // What the tab shows that the preview last left for its result tab.
    virtual int LastTab() const { return kTab3D; }
    // The stored 3D view into the 3D control, the 3D sketch redrawn on its tab.
    virtual void RestorePerspective3D() {}
    // The data object goes: a preview that shows it asks nothing more of it.
    virtual void ForgetData(const CBaseData* data) { (void)data; }
    // What the output document of the data object shows may have changed (a
    // calculation, a document read): a preview that shows the data loads
    // its output tab anew where that tab is shown; hidden, it loads it when
    // it is shown.
    virtual void OutputChanged(const CBaseData& data) { (void)data; }
};

// The previews of this library's module that are told of a change of the
// output: a preview is listed while its window lives.
void ListPreview(ModulePreviewDialog* preview, bool listed);
// Every listed preview told that the data object's output may have changed
// (ModulePreviewDialog::OutputChanged): the main dialog says so after each
// tab change and each document it is given, so that no report shown after
// a calculation is the one from before it.
void OutputMayHaveChanged(const CBaseData& data);
