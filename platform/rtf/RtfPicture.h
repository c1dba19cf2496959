#pragma once
// Pictures embedded in RTF: the bytes of an enhanced metafile, PNG or JPEG
// file as a \pict group of that kind, a BMP file as a device-independent
// bitmap (\dibitmap0), so the document needs no file beside it.
#include <string>
#include <vector>

namespace rtf {

// The picture group for the file's bytes at the requested size in cm (a size
// of 0 follows from the other by the picture's aspect ratio; both 0: the
// picture's own size). Empty when the bytes are of no known kind.
std::string PictureGroup(const std::vector<unsigned char>& bytes, double width_cm, double height_cm);

}  // namespace rtf
