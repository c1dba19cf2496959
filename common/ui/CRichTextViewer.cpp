#include "ui/CRichTextViewer.h"

#include <fstream>
#include <sstream>

#include "ui/editor/RtfPlainText.h"
#include "win/CPaintDC.h"
#include "win/paths.h"

IMPLEMENT_DYNAMIC(CRichTextViewer, CWnd)

BOOL CRichTextViewer::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(nullptr, "", style | WS_CHILD, rect, parent, id);
}

BOOL CRichTextViewer::LoadFile(const std::string& path, short fileType) {
    std::ifstream in(win::ToNativePath(path), std::ios::binary);
    if (!in) return FALSE;
    std::ostringstream os;
    os << in.rdbuf();
    m_rtf = fileType == kFileTypeRtf ? os.str() : "{\\rtf1 " + RtfEscapeText(os.str(), false) + "}";
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CRichTextViewer::SaveFile(const std::string& path, short fileType) const {
    std::ofstream out(win::ToNativePath(path), std::ios::binary | std::ios::trunc);
    if (!out) return FALSE;
    const std::string content = fileType == kFileTypeRtf ? m_rtf : GetPlainText();
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return out.good() ? TRUE : FALSE;
}

void CRichTextViewer::SetLongProperty(int dispatchId, long value) { m_properties[dispatchId] = value; }

long CRichTextViewer::GetLongProperty(int dispatchId) const {
    const auto it = m_properties.find(dispatchId);
    return it == m_properties.end() ? 0 : it->second;
}

std::string CRichTextViewer::GetPlainText() const {
    std::string out;
    RtfToPlainText(out, m_rtf, 0, nullptr);
    return out;
}

void CRichTextViewer::OnPaint() {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(&r, RGB(255, 255, 255));
    r.DeflateRect(4, 4);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(GetPlainText(), &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
}
