#pragma once
// The object side of the rich-edit control: interfaces counted by reference
// as the component model has them, the callback through which the control
// asks its owner for storage and whether it may take pasted or dropped
// data, a small structured storage that lives in memory (storages inside
// storages, named), and the text object model the control hands out: a
// document whose ranges find text, widen to paragraphs, take paragraph
// styles and character effects, and become the selection.
#include <cstdint>
#include <string>

#include "richedit/RtfReader.h"
#include "richedit/richedit.h"
#include "win/Ole.h"
#include "winsys/shell.h"

using ULONG = std::uint32_t;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT STG_E_ACCESSDENIED = static_cast<HRESULT>(0x80030005u);
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0, Data3 = 0;
    std::uint8_t Data4[8] = {};
    bool operator==(const GUID&) const = default;
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;

RICHEDIT_API extern const IID IID_IUnknown;
RICHEDIT_API extern const IID IID_IStorage;
RICHEDIT_API extern const IID IID_IRichEditOle;
RICHEDIT_API extern const IID IID_IRichEditOleCallback;
RICHEDIT_API extern const IID IID_ITextDocument;
// The class of a static picture (no server behind it).
RICHEDIT_API extern const CLSID CLSID_StaticPicture;

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

// Storage modes.
constexpr DWORD STGM_READ = 0x00000000;
constexpr DWORD STGM_READWRITE = 0x00000002;
constexpr DWORD STGM_SHARE_EXCLUSIVE = 0x00000010;
constexpr DWORD STGM_CREATE = 0x00001000;
constexpr DWORD STGM_DELETEONRELEASE = 0x04000000;
constexpr DWORD STGM_TRANSACTED = 0x00010000;

// A storage: named storages inside it, made on demand. The stand-in keeps
// everything in memory; a storage without a name is temporary.
class IStorage : public IUnknown {
public:
    virtual HRESULT CreateStorage(const std::wstring& name, DWORD mode, DWORD reserved1, DWORD reserved2,
                                  IStorage** storage) = 0;
    virtual HRESULT Commit(DWORD flags) = 0;
    // The names of the storages inside, in the order they were made.
    virtual std::vector<std::wstring> ChildNames() const = 0;
};

// Creates a new storage (name empty: temporary). Fails with
// STG_E_ACCESSDENIED when win::test says so.
RICHEDIT_API HRESULT StgCreateDocfile(const std::wstring& name, DWORD mode, DWORD reserved, IStorage** storage);

// Why the control asks the callback about data.
constexpr DWORD RECO_PASTE = 0;
constexpr DWORD RECO_DROP = 1;
constexpr DWORD RECO_COPY = 2;
constexpr DWORD RECO_CUT = 3;
constexpr DWORD RECO_DRAG = 4;

// The clipboard formats the control knows: text, RTF, the pictures and the
// formats of an embedded object.
constexpr CLIPFORMAT CF_BITMAP = 2;
constexpr CLIPFORMAT CF_METAFILEPICT = 3;
constexpr CLIPFORMAT CF_DIB = 8;
constexpr CLIPFORMAT CF_ENHMETAFILE = 14;
RICHEDIT_API CLIPFORMAT RichTextFormat();      // "Rich Text Format"
RICHEDIT_API CLIPFORMAT EmbedSourceFormat();   // "Embed Source"
RICHEDIT_API CLIPFORMAT EmbeddedObjectFormat();  // "Embedded Object"

// The owner's callback: set with EM_SETOLECALLBACK (the control holds a
// reference until it goes or another callback is set).
class IRichEditOleCallback : public IUnknown {
public:
    virtual HRESULT GetNewStorage(IStorage** storage) = 0;
    virtual HRESULT GetInPlaceContext(void** frame, void** doc, void* frameInfo) = 0;
    virtual HRESULT ShowContainerUI(BOOL show) = 0;
    virtual HRESULT QueryInsertObject(CLSID* clsid, IStorage* storage, LONG cp) = 0;
    virtual HRESULT DeleteObject(void* object) = 0;
    // May the data be taken in this format (which the callback may change)?
    // S_OK: yes; anything else: the control tries its next format.
    virtual HRESULT QueryAcceptData(COleDataObject* data, CLIPFORMAT* format, DWORD reco, BOOL really,
                                    HGLOBAL metaPicture) = 0;
    virtual HRESULT ContextSensitiveHelp(BOOL enterMode) = 0;
    virtual HRESULT GetClipboardData(CHARRANGE* range, DWORD reco, void** dataObject) = 0;
    virtual HRESULT GetDragDropEffect(BOOL drag, DWORD keyState, DWORD* effect) = 0;
    virtual HRESULT GetContextMenu(WORD selectionType, void* object, CHARRANGE* range, HMENU* menu) = 0;
};

// Text object model constants.
constexpr long tomTrue = -1;
constexpr long tomFalse = 0;
constexpr long tomToggle = -9999998;
constexpr long tomUndefined = -9999999;
constexpr long tomForward = 0x3FFFFFFF;
constexpr long tomBackward = -0x3FFFFFFF;
constexpr long tomCharacter = 1;
constexpr long tomParagraph = 4;
constexpr long tomStory = 6;
constexpr long tomMatchWord = 2;
constexpr long tomMatchCase = 4;
constexpr long tomStyleNormal = -1;
constexpr long tomStyleHeading1 = -2;

class ITextFont : public IUnknown {
public:
    virtual HRESULT GetBold(long* value) = 0;
    virtual HRESULT SetBold(long value) = 0;
    virtual HRESULT GetItalic(long* value) = 0;
    virtual HRESULT SetItalic(long value) = 0;
};

class ITextPara : public IUnknown {
public:
    virtual HRESULT GetStyle(long* style) = 0;
    virtual HRESULT SetStyle(long style) = 0;
    virtual HRESULT GetAlignment(long* alignment) = 0;
    virtual HRESULT SetAlignment(long alignment) = 0;
};

class ITextRange : public IUnknown {
public:
    virtual HRESULT GetStart(long* cp) = 0;
    virtual HRESULT GetEnd(long* cp) = 0;
    virtual HRESULT SetRange(long active, long other) = 0;
    virtual HRESULT GetText(std::string* text) = 0;
    // Searches for the text (flags tomMatchCase, tomMatchWord; none: any
    // case, parts of words); count > 0 searches forward from the range's
    // end, < 0 backward from its start. Found: the range becomes the match
    // and length its length; else S_FALSE and length 0.
    virtual HRESULT FindText(const std::string& text, long count, long flags, long* length) = 0;
    // Widens the range to whole units (tomParagraph, tomStory).
    virtual HRESULT Expand(long unit, long* delta) = 0;
    virtual HRESULT Select() = 0;
    virtual HRESULT GetFont(ITextFont** font) = 0;
    virtual HRESULT GetPara(ITextPara** para) = 0;
};

class ITextDocument : public IUnknown {
public:
    // The selection as a range (a copy: moving it does not move the selection).
    virtual HRESULT GetSelection(ITextRange** range) = 0;
    virtual HRESULT Range(long cp1, long cp2, ITextRange** range) = 0;
};

// What EM_GETOLEINTERFACE hands out (with a reference); it answers
// QueryInterface for the text document.
class IRichEditOle : public IUnknown {
public:
    virtual LONG GetObjectCount() = 0;
};

namespace richedit::test {
// Storages alive.
RICHEDIT_API int StorageCount();
// The next StgCreateDocfile or CreateStorage fails.
RICHEDIT_API void FailNextStorage();
}  // namespace richedit::test
