/*
 * Turns drawing into an enhanced metafile: CreateEnhanced opens a context on a cleared recording,
 * and CloseEnhanced encodes that recording as EMF bytes, writes them if a path was given and
 * returns a handle. The handle is a key into a process-wide table that holds the bytes until
 * DeleteEnhMetaFile erases them.
 */
#include "winsys/CMetaFileDC.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

#include "draw/FileAnew.h"
#include "draw/Pictures.h"
#include "draw/WrittenPictures.h"
#include "winsys/paths.h"

namespace {

std::map<std::uintptr_t, std::vector<BYTE>>& Metafiles() {
    static std::map<std::uintptr_t, std::vector<BYTE>> metafiles;
    return metafiles;
}

}  // namespace

CMetaFileDC::CMetaFileDC() = default;

CMetaFileDC::~CMetaFileDC() = default;

BOOL CMetaFileDC::CreateEnhanced(CDC*, const char* fileName, const RECT* bounds, const char* description) {
    // Refused before any member changes, so a recording in progress keeps its path, frame and
    // description.
    if (m_open || m_hDC) return FALSE;
    m_path = fileName ? win::ToNativePath(fileName) : std::string();
    m_frame = bounds ? *bounds : RECT{};
    m_description = description ? description : "";
    GetRecording().Clear();
    draw::DeviceCaps caps;
    caps.technology = DT_METAFILE;
    if (!CreateOwnDC(draw::DeviceKind::Metafile, draw::Box{-1.0e6, -1.0e6, 1.0e6, 1.0e6}, std::nullopt, caps))
        return FALSE;
    m_open = true;
    return TRUE;
}

HENHMETAFILE CMetaFileDC::CloseEnhanced() {
    if (!m_open) return nullptr;
    // Reset before the write, so after a failed one the object is closed too and a second call
    // returns null.
    m_open = false;
    draw::EmfOptions options;
    options.frame = m_frame;
    options.description = m_description;
    std::vector<BYTE> bytes = draw::EmfBytes(GetRecording(), options);
    ReleaseOwnDC();
    // Written anew: a link of the metafile's name is replaced, never written
    // through, without waiting for the disk (draw/FileAnew.h); the bytes stay
    // with the process for a report that takes the picture.
    if (!m_path.empty()) {
        draw::FileStamp stamp;
        if (!draw::WriteFileAnew(m_path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 draw::Flush::None, stamp))
            return nullptr;
        draw::WrittenPicture kept;
        // Copied, not moved: the table entry below still needs the bytes.
        kept.bytes = bytes;
        draw::KeepWrittenPicture(m_path, stamp, std::move(kept));
    }
    // Counts up from 0x100 and does not reuse a deleted handle's number; null is left to mean
    // failure.
    static std::uintptr_t next = 0x100;
    const std::uintptr_t handle = next++;
    Metafiles()[handle] = std::move(bytes);
    return reinterpret_cast<HENHMETAFILE>(handle);
}

// An unknown or already deleted handle gives FALSE; a written file stays.
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile) {
    return Metafiles().erase(reinterpret_cast<std::uintptr_t>(metafile)) ? TRUE : FALSE;
}

std::vector<BYTE> GetEnhMetaFileBytes(HENHMETAFILE metafile) {
    auto it = Metafiles().find(reinterpret_cast<std::uintptr_t>(metafile));
    return it == Metafiles().end() ? std::vector<BYTE>{} : it->second;
}
