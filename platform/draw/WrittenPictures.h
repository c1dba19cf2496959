#pragma once
// The pictures this process has written to files, kept for a reader in the
// same process: a report that takes a sketch the module has just drawn gets
// its pixels (a BMP) or its bytes (a metafile) without reading the file
// back. A picture is handed out only while the file under its name is still
// the one written (FileStamp); otherwise the reader reads the file. The
// store holds a bounded amount, the oldest pictures going first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draw/FileAnew.h"

namespace draw {

struct WrittenPicture {
    // A raster picture: its pixels (0x00RRGGBB, rows from the top) and the
    // resolution its file gives them. Empty pixels: the file's bytes.
    int width = 0, height = 0;
    std::uint32_t pixelsPerMetre = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<BYTE> bytes;
};

// Keeps the picture written under the native path as the file of the stamp.
DRAW_API void KeepWrittenPicture(const std::string& nativePath, const FileStamp& stamp, WrittenPicture picture);

// The picture this process wrote under the native path, when the file there
// is still the one it wrote; it leaves the store.
DRAW_API std::optional<WrittenPicture> TakeWrittenPicture(const std::string& nativePath);

}  // namespace draw
