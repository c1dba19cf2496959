/*
 * Moves the calculation page between its document element and memory. Load keeps the existing
 * element in m_kept and then takes out page number, empty flag and RTF; Save puts the kept tree
 * back and writes the current values over it. WriteDocumentRtf is independent of the class and
 * writes a text to disk.
 */
#include "ui/CuVEXSubData.h"

#include <fstream>

#include "win/paths.h"

CuVEXSubData::CuVEXSubData() = default;
CuVEXSubData::~CuVEXSubData() = default;

void CuVEXSubData::Reset() {
    m_rtf.RemoveAll();
    m_bIsEmpty = 1;
    m_bPasteOnLoad = 0;
    m_nPage = 1;
    m_kept.Clear();
}

void CuVEXSubData::Load(QVDOMHANDLE uvex) {
    m_kept.Clear();
    // With no element the page number, flag and text keep their values; only the kept tree is
    // emptied.
    if (!uvex) return;
    const QVDOMHANDLE parent = QVDOM_GetParentElement(uvex);
    m_kept.Read(parent);
    m_nPage = static_cast<int>(QVDOM_GetIntWithDefault(uvex, "iPage", 1));
    m_bIsEmpty = static_cast<int>(QVDOM_GetIntWithDefault(uvex, "isEmpty", 1));
    const std::vector<unsigned char> rtf = QVDOM_GetBinDataVector(uvex, "rtfData");
    m_rtf.RemoveAll();
    if (!rtf.empty()) m_rtf.AppendBlock(reinterpret_cast<const char*>(rtf.data()), static_cast<int>(rtf.size()));
}

void CuVEXSubData::Save(QVDOMHANDLE uvex, QVDOMHANDLE) {
    if (!uvex) return;
    // Comes before the setters, so that the current values are written last.
    if (const QVDOMHANDLE kept = m_kept.First()) QVDOM_CloneElementTree(kept, uvex);
    QVDOM_SetInt(uvex, "iPage", m_nPage);
    QVDOM_SetInt(uvex, "isEmpty", m_bIsEmpty);
    // The text is written only from a single block; CRtfBuffer::Join makes one out of several.
    if (m_rtf.GetBlockCount() == 1) QVDOM_SetBinData(uvex, "rtfData", m_rtf.GetBlockSize(0), m_rtf.GetBlock(0), 1);
}

void CuVEXSubData::UpdateVariables(int) {}

int CuVEXSubData::Recalculate(CRtfBuffer&, unsigned, CuVEXSubData*, int startPage) {
    return startPage == -1 ? 1 : startPage;
}

bool WriteDocumentRtf(const std::string& fileName, int, int, const char*, const std::string& rtfText) {
    if (fileName.size() < 4) return false;
    // "plan.lst" becomes "plan.rtf"; names under four characters were refused above because the
    // subtraction would wrap around.
    const std::string target = fileName.substr(0, fileName.size() - 4) + ".rtf";
    std::ofstream out(win::ToNativePath(target), std::ios::binary | std::ios::trunc);
    out << rtfText;
    return static_cast<bool>(out);
}
