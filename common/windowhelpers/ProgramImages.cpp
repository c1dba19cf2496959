/*
 * Draws the program's pictures side by side into one strip bitmap and turns the strip into an
 * image list. GetProgramImages builds the list on its first call from the entries in g_ProgDB and
 * keeps it in a static pointer, so the database has to hold its image list before that call; later
 * changes there are not picked up. drawPicture paints one 16 pixel cell, chosen by resource id,
 * and the untouched magenta background becomes transparent.
 */
#include "windowhelpers/ProgramImages.h"

#include "frame/CProgDB.h"

namespace {

constexpr int kSize = 16;
constexpr COLORREF kMask = RGB(255, 0, 255);

void drawPicture(CDC& dc, int x, const ProgramIconList::Image& image, int index) {
    // Shifts only x, by the cell's start in the strip; LineTo leaves out the end pixel.
    const auto line = [&](int x0, int y0, int x1, int y1) {
        dc.MoveTo(x + x0, y0);
        dc.LineTo(x + x1, y1);
    };
    CPen outline(PS_SOLID, 1, RGB(64, 64, 64));
    CPen* oldPen = dc.SelectObject(&outline);
    switch (image.resourceId) {
        case 519:  // a folder
            dc.FillSolidRect(x + 1, 3, 6, 2, RGB(230, 190, 60));
            dc.FillSolidRect(x + 1, 5, 14, 9, RGB(250, 210, 80));
            line(1, 5, 15, 5);
            line(1, 14, 15, 14);
            break;
        case 520:  // a sheet with a tick
            dc.FillSolidRect(x + 3, 1, 10, 14, RGB(255, 255, 255));
            line(3, 1, 13, 1);
            line(3, 15, 13, 15);
            line(3, 1, 3, 15);
            line(13, 1, 13, 15);
            {
                CPen tick(PS_SOLID, 2, RGB(0, 140, 0));
                dc.SelectObject(&tick);
                line(5, 8, 7, 11);
                line(7, 11, 11, 4);
                // The outline pen goes back in before the local pen leaves its scope, since a GDI
                // pen must not be deleted while it is selected.
                dc.SelectObject(&outline);
            }
            break;
        case 522:  // a sheet with a red cross
        case 523:  // a sheet with a grey question mark
            dc.FillSolidRect(x + 3, 1, 10, 14, RGB(255, 255, 255));
            line(3, 1, 13, 1);
            line(3, 15, 13, 15);
            line(3, 1, 3, 15);
            line(13, 1, 13, 15);
            if (image.resourceId == 522) {
                CPen cross(PS_SOLID, 2, RGB(200, 0, 0));
                dc.SelectObject(&cross);
                line(5, 4, 11, 12);
                line(11, 4, 5, 12);
                dc.SelectObject(&outline);
            } else {
                CPen mark(PS_SOLID, 2, RGB(128, 128, 128));
                dc.SelectObject(&mark);
                line(5, 5, 7, 3);
                line(7, 3, 10, 3);
                line(10, 3, 11, 5);
                line(11, 5, 8, 8);
                line(8, 8, 8, 10);
                line(8, 12, 8, 13);
                dc.SelectObject(&outline);
            }
            break;
        case 104:  // a stack of sheets
            // Runs from the rearmost sheet to the front one, so that each sheet covers part of the
            // one behind it.
            for (int k = 2; k >= 0; --k) {
                dc.FillSolidRect(x + 2 + 2 * k, 1 + 2 * k, 9, 11, RGB(235, 235, 255));
                line(2 + 2 * k, 1 + 2 * k, 11 + 2 * k, 1 + 2 * k);
                line(2 + 2 * k, 1 + 2 * k, 2 + 2 * k, 12 + 2 * k);
            }
            break;
        default: {  // a tile coloured by its place in the list
            // Stays within 0 to 191, which keeps the three colour parts below 256. Index 5 gives
            // 235 % 192 = 43 and so RGB(107, 171, 142).
            const int hue = (index * 47) % 192;
            dc.FillSolidRect(x + 2, 2, 12, 12, RGB(64 + hue, 192 - hue / 2, 128 + hue / 3));
            line(2, 2, 14, 2);
            line(2, 13, 14, 13);
            break;
        }
    }
    dc.SelectObject(oldPen);
}

}  // namespace

CImageList& GetProgramImages() {
    // Kept to the end of the process and never destroyed: the window layer's
    // tables of image lists may be gone before a module's static objects.
    static CImageList* images = nullptr;
    if (images) return *images;
    images = new CImageList;
    const ProgramIconList& list = g_ProgDB.GetImageList();
    const int count = static_cast<int>(list.images.size());
    images->Create(kSize, kSize, ILC_COLOR24 | ILC_MASK, count, 4);
    // With no entries there is no strip to draw; the empty list is still kept and returned by
    // later calls.
    if (count == 0) return *images;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap strip;
    strip.CreateCompatibleBitmap(&dc, kSize * count, kSize);
    CBitmap* old = dc.SelectObject(&strip);
    // Fills the strip with the mask colour first; what drawPicture leaves uncovered stays
    // transparent.
    dc.FillSolidRect(0, 0, kSize * count, kSize, kMask);
    for (int i = 0; i < count; ++i) drawPicture(dc, i * kSize, list.images[static_cast<std::size_t>(i)], i);
    // The strip must be out of the device context before the image list reads it.
    dc.SelectObject(old);
    // One call adds all pictures: the list cuts the strip into pieces 16 wide, so picture i keeps
    // index i.
    images->Add(&strip, kMask);
    return *images;
}
