// The in-memory structured storage and the interface ids of the rich-edit
// control's object side.
#include "richedit/RichEditOle.h"

#include <memory>
#include <vector>

#include "win/Clipboard.h"

// Interface ids are compared field by field through GUID's defaulted equality, so a query matches
// only when the whole value agrees.
const IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IStorage{0x0000000B, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IRichEditOle{0x00020D00, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IRichEditOleCallback{0x00020D03, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_ITextDocument{0x8CC497C0, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};
const CLSID CLSID_StaticPicture{0x00000316, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

namespace {

// Raised in MemoryStorage's constructor and lowered in its destructor, so a reference that is
// never released shows up as a count that stays above zero.
int g_storages = 0;
bool g_failNext = false;

// Reading the flag also clears it, so one request fails exactly one creation, whether it comes
// through StgCreateDocfile or CreateStorage. Both test their out pointer first, so a call with a
// null pointer leaves the request standing.
bool FailNow() {
    const bool fail = g_failNext;
    g_failNext = false;
    return fail;
}

// A new storage starts with no references, and whoever creates it must call AddRef before handing
// it out. The Release that brings the count to zero deletes it.
class MemoryStorage : public IStorage {
public:
    explicit MemoryStorage(std::wstring name) : m_name(std::move(name)) { ++g_storages; }

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IStorage) {
            *object = this;
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }
    HRESULT CreateStorage(const std::wstring& name, DWORD, DWORD, DWORD, IStorage** storage) override {
        if (!storage) return E_POINTER;
        *storage = nullptr;
        if (FailNow()) return STG_E_ACCESSDENIED;
        auto* child = new MemoryStorage(name);
        child->AddRef();  // the parent's
        m_children.push_back(child);
        // With two references the child outlives its caller's Release, and it also outlives the
        // parent while the caller still holds it.
        child->AddRef();  // the caller's
        *storage = child;
        return S_OK;
    }
    HRESULT Commit(DWORD) override { return S_OK; }
    std::vector<std::wstring> ChildNames() const override {
        std::vector<std::wstring> names;
        for (const MemoryStorage* c : m_children) names.push_back(c->m_name);
        return names;
    }

private:
    // Private, so that code outside the class can end a storage only through Release. It gives
    // back the parent's one reference to each child.
    ~MemoryStorage() override {
        for (MemoryStorage* c : m_children) c->Release();
        --g_storages;
    }

    std::wstring m_name;
    ULONG m_refs = 0;
    std::vector<MemoryStorage*> m_children;
};

}  // namespace

HRESULT StgCreateDocfile(const std::wstring& name, DWORD, DWORD, IStorage** storage) {
    if (!storage) return E_POINTER;
    *storage = nullptr;
    if (FailNow()) return STG_E_ACCESSDENIED;
    auto* root = new MemoryStorage(name);
    root->AddRef();
    *storage = root;
    return S_OK;
}

CLIPFORMAT RichTextFormat() { return RegisterClipboardFormat("Rich Text Format"); }
CLIPFORMAT EmbedSourceFormat() { return RegisterClipboardFormat("Embed Source"); }
CLIPFORMAT EmbeddedObjectFormat() { return RegisterClipboardFormat("Embedded Object"); }

namespace richedit::test {
int StorageCount() { return g_storages; }
void FailNextStorage() { g_failNext = true; }
}  // namespace richedit::test
