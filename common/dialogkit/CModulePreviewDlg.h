#pragma once
// The preview of a module whose four tabs are pages of its own: the 3D view,
// the 2D view, the output document and the result sketch, each a page the
// module writes (the pictures are drawn by its data object). The preview
// owns the pages, makes them, hands the kit's preview the page of each tab
// and the output viewer, and links the graph controls with the data object:
// the result page's view here, the 3D and 2D pages' views by the pages
// themselves. Destroying it takes its controls from the data object, so that
// nothing draws into a destroyed window.
//
// The 3D and the 2D page name their controls to the data object:
//     void LinkViews(Data& data, bool link);  // link false: the data's pointers emptied
// the 3D page restores the stored view (RestorePerspective), the output page
// has the viewer (m_viewer) and the result page the result view (m_view).
// The data object keeps m_pPreviewDlg, m_pMainDlg and m_pResultGraph and
// takes the preview with SetPreviewDlg.
#include <type_traits>

#include "dialogkit/CPreviewTabsDlg.h"

template <class PageBase, class Window, class Page3D, class Page2D, class PageRTF, class PageResu>
class CModulePreviewDlg : public CPreviewTabsDlg<PageBase, Window> {
public:
    using Data = std::remove_pointer_t<decltype(PageBase::m_pData)>;

    explicit CModulePreviewDlg(const PreviewShape& shape) : CPreviewTabsDlg<PageBase, Window>(shape) {}
    ~CModulePreviewDlg() override { ForgetLinks(); }

    // The data object the preview shows, handed to its pages; before the
    // preview is made (CreatePreviewDlgCommand).
    void Link(Data* data) { this->AttachData(data); }

    // The graph controls of the pages and this preview into the data object.
    void RegisterControls() {
        Data* const data = this->m_pData;
        if (!data) return;
        data->m_pResultGraph = &m_pageResu.m_view;
        m_page3D.LinkViews(*data, true);
        m_page2D.LinkViews(*data, true);
        data->SetPreviewDlg(this);
    }

    void RestorePerspective3D() override { m_page3D.RestorePerspective(); }

    // m_tab, m_btnEdit, m_btnPrint and m_tabs are the kit's.
    Page3D m_page3D;
    Page2D m_page2D;
    PageRTF m_pageRTF;
    PageResu m_pageResu;

protected:
    void CreatePages() override {
        m_page3D.Create(Page3D::IDD, this);
        m_page2D.Create(Page2D::IDD, this);
        m_pageRTF.Create(PageRTF::IDD, this);
        m_pageResu.Create(PageResu::IDD, this);
    }
    CWnd* PageOf(ModulePreviewDialog::Tab kind) override {
        switch (kind) {
            case ModulePreviewDialog::kTab3D: return &m_page3D;
            case ModulePreviewDialog::kTab2D: return &m_page2D;
            case ModulePreviewDialog::kTabOutput: return &m_pageRTF;
            case ModulePreviewDialog::kTabResult: return &m_pageResu;
        }
        return nullptr;
    }
    CRichTextViewer& OutputViewer() override { return m_pageRTF.m_viewer; }
    ModuleMainDialog* MainDialog() const override { return this->m_pData ? this->m_pData->m_pMainDlg : nullptr; }
    // Final: the destructor calls it, when a module's override would be gone.
    void ForgetLinks() final {
        Data* const data = this->m_pData;
        if (!data || data->m_pPreviewDlg != this) return;
        data->m_pPreviewDlg = nullptr;
        data->m_pResultGraph = nullptr;
        m_page3D.LinkViews(*data, false);
        m_page2D.LinkViews(*data, false);
    }
};
