#pragma once
// What the preview pages of the stairs and the corbel module share: the
// template of a page, the layout of a page's controls with the rectangle
// each graph control is told, the 3D view kept in and taken from the stored
// view of the position, and the two pages that differ only in their
// numbers: the output page (the rich-text viewer of the output document)
// and the result page (the result sketch's one control). Written over the
// module's page base and, for the graph controls, over the control's type.
#include <vector>

#include "windowhelpers/CResizeCtrl.h"
#include "ui/CRichTextViewer.h"
#include "win/CDialog.h"

// A child page's dialog template without controls, "MS Sans Serif" 8, cx by cy units.
win::DialogTemplate ModulePageTemplate(short cx, short cy);

// The page's controls resized for its client rectangle.
void FitPageControls(CWnd& page, CResizeCtrl& resizer);
// The page's one control registered once across the whole page, inset by
// 2 pixels, then resized for the client rectangle; nothing without the control.
void FitPageControl(CWnd& page, CWnd& control, CResizeCtrl& resizer);

// A graph control told its rectangle relative to the page, in pixels.
template <class Control>
void TellPageRect(CWnd& page, Control& control) {
    if (!control.m_hWnd) return;
    CRect r;
    control.GetWindowRect(&r);
    page.ScreenToClient(&r);
    control.SetWindowRect(static_cast<short>(r.left), static_cast<short>(r.top), static_cast<short>(r.Width()),
                          static_cast<short>(r.Height()));
}

// The 3D view's parameters into the stored view, emptied first; a control
// without a window or one that reports no parameters leaves it empty.
template <class View>
void StoreViewParams(View& view, std::vector<float>& stored) {
    stored.clear();
    if (!view.m_hWnd) return;
    const LONG count = view.GetViewParamCount();
    if (count <= 0) return;
    stored.assign(static_cast<std::size_t>(count), 0.0f);
    view.GetViewParams(stored.data());
}

// The stored view, when there is one, into the 3D control; a stored view
// shorter than the control's parameters is not read beyond its end.
template <class View>
void LoadViewParams(View& view, const std::vector<float>& stored) {
    if (stored.empty() || !view.m_hWnd) return;
    const LONG count = view.GetViewParamCount();
    if (count > 0 && stored.size() >= static_cast<std::size_t>(count)) view.SetViewParams(stored.data());
}

// What tells one module's output or result page from the other's.
struct ModulePreviewPageShape {
    UINT templateId;
    int control;              // id of the page's one control
    void (*translate)(HWND);  // the page's texts into the user's language
    BOOL focusDefault;        // what OnInitDialog answers
};

// The output page: the rich-text viewer made at the place given (dialog
// units) and empty, then spread over the page.
template <class PageBase>
class CModulePreviewRTF : public PageBase {
public:
    CModulePreviewRTF(const ModulePreviewPageShape& shape, RECT place)
        : PageBase(shape.templateId), m_shape(shape), m_place(place) {}

    BOOL OnInitDialog() override {
        PageBase::OnInitDialog();
        m_shape.translate(this->m_hWnd);
        RECT place = m_place;
        this->MapDialogRect(&place);
        m_viewer.Create(WS_VISIBLE | WS_TABSTOP, place, this, m_shape.control);
        m_viewer.SetWindowText("");
        return m_shape.focusDefault;
    }
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override {
        PageBase::OnSize(type, cx, cy);
        FitPageControl(*this, m_viewer, m_resizer);
    }

    CRichTextViewer m_viewer;
    CResizeCtrl m_resizer;

private:
    const ModulePreviewPageShape m_shape;
    const RECT m_place;
};

// The result page: the result sketch's control, bound at once and spread
// over the page; the module may set the control up once it is bound.
template <class PageBase, class View>
class CModulePreviewResu : public PageBase {
public:
    explicit CModulePreviewResu(const ModulePreviewPageShape& shape) : PageBase(shape.templateId), m_shape(shape) {}

    BOOL OnInitDialog() override {
        PageBase::OnInitDialog();
        m_shape.translate(this->m_hWnd);
        this->UpdateData(FALSE);
        SetUpView();
        return m_shape.focusDefault;
    }
    void DoDataExchange(CDataExchange* dx) override {
        PageBase::DoDataExchange(dx);
        DDX_Control(dx, m_shape.control, m_view);
    }
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override {
        PageBase::OnSize(type, cx, cy);
        FitPageControl(*this, m_view, m_resizer);
        TellPageRect(*this, m_view);
    }

    View m_view;
    CResizeCtrl m_resizer;

protected:
    // The bound control set up for the module's sketches; nothing here.
    virtual void SetUpView() {}

private:
    const ModulePreviewPageShape m_shape;
};
