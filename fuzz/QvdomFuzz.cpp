// Fuzzes the document loader with the bytes of a position file. A document
// that opens holds UTF-8 text and is walked, digested, cloned and saved; what
// is saved must open again with the same content, and saving that gives the
// same bytes. A file that does not open must be left as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "qvdom/qvdom.h"
#include "winsys/utf8.h"

namespace {

std::array<unsigned char, 16> digest(QVDOMHANDLE element) {
    std::array<unsigned char, 16> d{};
    QVDOM_GetFingerPrint(element, d.data());
    return d;
}

// Reads every attribute of every element in document order, the way the
// readers of the modules do. Whatever encoding the file has, the tree holds
// UTF-8 text (what it saves is that file's encoding again).
void walk(QVDOMHANDLE root) {
    for (QVDOMHANDLE e = root; e;) {
        FUZZ_CHECK(win::IsUtf8(QVDOM_GetElementName(e)));
        for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(e); a; a = QVDOM_GetNextAttrHandle(a)) {
            const std::string name = QVDOM_GetAttrNameByHandle(a);
            FUZZ_CHECK(win::IsUtf8(name) && win::IsUtf8(QVDOM_GetStringByHandle(a)));
            QVDOM_GetIntByHandle(a);
            QVDOM_GetBinDataByHandle(a, nullptr);
            const double d = QVDOM_GetDouble(e, name);
            FUZZ_CHECK(d == d && d - d == 0);  // finite
        }
        if (const QVDOMHANDLE c = QVDOM_GetFirstChild(e)) {
            e = c;
            continue;
        }
        while (e && e != root && !QVDOM_GetNextChild(e)) e = QVDOM_GetParentElement(e);
        e = e && e != root ? QVDOM_GetNextChild(e) : 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteFile("qvdom/pos.qvx", bytes);
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (!doc) {
        FUZZ_CHECK(fuzz::ReadFile(path) == bytes);
        return 0;
    }
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    walk(root);
    const auto before = digest(root);

    const std::string saved = fuzz::WorkFolder() + "/qvdom/saved.qvx";
    FUZZ_CHECK(QVDOM_SaveDocAs(doc, saved) == 1);
    const QVDOMHANDLE again = QVDOM_OpenDoc(saved);
    FUZZ_CHECK(again != 0);
    FUZZ_CHECK(digest(QVDOM_GetRootElement(again)) == before);
    // The file keeps the encoding it was read in: read back it gives the same
    // text, and written again the same bytes.
    FUZZ_CHECK(QVDOM_ToXml(again) == QVDOM_ToXml(doc));
    FUZZ_CHECK(QVDOM_ToXml(again) == fuzz::ReadFile(saved));
    const std::string savedAgain = fuzz::WorkFolder() + "/qvdom/saved-again.qvx";
    FUZZ_CHECK(QVDOM_SaveDocAs(again, savedAgain) == 1);
    FUZZ_CHECK(fuzz::ReadFile(savedAgain) == fuzz::ReadFile(saved));

    // A clone into another document carries the same content; deleting the
    // children of the original leaves the clone whole.
    const QVDOMHANDLE copy = QVDOM_CreateDoc("");
    FUZZ_CHECK(QVDOM_CloneElementTree(root, QVDOM_GetRootElement(copy)) == 1);
    while (const QVDOMHANDLE c = QVDOM_GetFirstChild(root)) QVDOM_DeleteElement(c);
    FUZZ_CHECK(digest(QVDOM_GetRootElement(copy)) == before);

    QVDOM_CloseDoc(copy);
    QVDOM_CloseDoc(again);
    QVDOM_CloseDoc(doc);
    return 0;
}
