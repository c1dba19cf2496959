#pragma once
// A device context that becomes an enhanced metafile: what is drawn between
// CreateEnhanced and CloseEnhanced is written to the file (or kept in memory
// without a file name). The reference device has 96 pixels per inch. It opens
// no window; it lives above the drawing library, with the services of the
// Windows stand-in, because it takes file names in Windows spelling.
#include <string>
#include <vector>

#include "draw/CDC.h"
#include "winsys/windef.h"

class WIN_API CMetaFileDC : public CDC {
public:
    CMetaFileDC();
    ~CMetaFileDC() override;

    // bounds: the picture frame in 0.01 mm, or null for the drawing's extent.
    // The file name may be in Windows spelling; null keeps the picture in memory.
    BOOL CreateEnhanced(CDC* referenceDC, const char* fileName, const RECT* bounds, const char* description);
    // Ends the drawing and writes the file; null when the file cannot be written.
    HENHMETAFILE CloseEnhanced();

private:
    bool m_open = false;
    std::string m_path;
    RECT m_frame;
    std::string m_description;
};

// Releases a closed metafile; the file stays on disk.
WIN_API BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);
// The bytes of a closed metafile, empty for an unknown handle.
WIN_API std::vector<BYTE> GetEnhMetaFileBytes(HENHMETAFILE metafile);
