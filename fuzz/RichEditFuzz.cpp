// Fuzzes the rich-edit control's RTF reader and writer with the bytes of a
// calculation document as it is stored or pasted. Whatever the bytes hold,
// what the writer makes of them reads back into a document that writes the
// same bytes again, and a selection cut out of it does too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "richedit/DocumentEdit.h"
#include "richedit/RtfReader.h"
#include "richedit/RtfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    richedit::Document doc;
    richedit::ReadRtf(bytes, doc);
    const std::string first = richedit::WriteRtf(doc);
    richedit::Document again;
    FUZZ_CHECK(richedit::ReadRtf(first, again));
    FUZZ_CHECK(richedit::WriteRtf(again) == first);
    // a range of the document: its text and its RTF are stable too
    const long length = richedit::Length(doc);
    const long start = length / 3, end = length - length / 4;
    const richedit::Document part = richedit::Slice(doc, start, end);
    const std::string cut = richedit::WriteRtf(part);
    richedit::Document cutAgain;
    FUZZ_CHECK(richedit::ReadRtf(cut, cutAgain));
    FUZZ_CHECK(richedit::WriteRtf(cutAgain) == cut);
    return 0;
}
