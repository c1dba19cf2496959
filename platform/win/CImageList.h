#pragma once
// Image lists: pictures of one size, added from bitmaps (cut into images,
// with a mask colour for transparency) or from the system icons, drawn by
// index into a device context. Each image is kept as drawing primitives.
#include "draw/CDC.h"
#include "win/CWnd.h"

struct IMAGEINFO {
    HBITMAP hbmImage = nullptr;
    HBITMAP hbmMask = nullptr;
    int Unused1 = 0, Unused2 = 0;
    RECT rcImage;  // the image's place in the list's strip
};

class WIN_API CImageList {
public:
    CImageList() = default;
    // Deletes a list it holds.
    virtual ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }  // NOLINT
    static CImageList* FromHandle(HIMAGELIST list);

    // flags: ILC_ colour depth, ILC_MASK; initial and grow are room hints.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST list);
    HIMAGELIST Detach();

    int GetImageCount() const;
    // A bitmap as wide as several images gives several. Returns the first index, -1 on failure.
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Add(CBitmap* bitmap, COLORREF maskColour);
    int Add(HICON icon);
    BOOL Remove(int index);  // -1: all
    BOOL Replace(int index, CBitmap* bitmap, CBitmap* mask);
    int Replace(int index, HICON icon);
    BOOL GetImageInfo(int index, IMAGEINFO* info) const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    // ILD_NORMAL, ILD_TRANSPARENT; selected and focused images are drawn as they are.
    BOOL Draw(CDC* dc, int index, POINT point, UINT style);
    // The image as primitives at its own size; empty for a bad index.
    draw::Recording Picture(int index) const;
};
