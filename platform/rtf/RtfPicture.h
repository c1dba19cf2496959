#pragma once
// Pictures embedded in RTF: the bytes of an enhanced metafile, PNG or JPEG
// file as a \pict group of that kind, an uncompressed BMP file as a PNG of
// its pixels, with a palette where they have at most 256 colours (another
// BMP as a device-independent bitmap, \dibitmap0), so the document needs no
// file beside it.
#include <cstdint>
#include <string>
#include <vector>

#define RTF_PICTURE_API __attribute__((visibility("default")))

namespace rtf {

// The picture group for the file's bytes at the requested size in cm (a size
// of 0 follows from the other by the picture's aspect ratio; both 0: the
// picture's own size). Empty when the bytes are of no known kind.
RTF_PICTURE_API std::string PictureGroup(const std::vector<unsigned char>& bytes, double width_cm, double height_cm);

// The group of a raster picture given by its pixels (0x00RRGGBB, rows from
// the top) at a resolution in pixels per metre (0: 96 per inch): the group
// PictureGroup makes of a BMP of these pixels at that resolution. Empty for
// a picture without pixels or with fewer than its size needs.
RTF_PICTURE_API std::string PixelPictureGroup(int width, int height, const std::vector<std::uint32_t>& pixels,
                                              std::uint32_t pixelsPerMetre, double width_cm, double height_cm);

}  // namespace rtf
