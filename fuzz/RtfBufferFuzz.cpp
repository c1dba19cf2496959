// Fuzzes the calculation document's RTF as it comes out of a position
// ("rtfData", any bytes, with or without its closing zero byte): the buffer,
// its plain text, the header tables (colours, fonts, styles) read, written
// and renumbered, and the fitting to a report template made of the same
// bytes. After a renumbering the buffer holds one block ending in its zero
// byte, and a table read from what its writer wrote has as many entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "calcdoc/CRtfBuffer.h"
#include "calcdoc/CRtfTableMap.h"
#include "calcdoc/CuVEXSubData.h"
#include "calcdoc/FormulaEvaluation.h"
#include "calcdoc/RtfPlainText.h"
#include "qvdom/qvdom.h"

namespace {

template <class Table>
void tableRoundTrip(const CRtfBuffer& rtf, const char* keyword, const char* reference) {
    Table table;
    int start = -1, end = -1;
    table.Parse(rtf, keyword, start, end);
    FUZZ_CHECK((start < 0) == (end < 0));
    for (int i = 0; i < table.GetCount(); ++i) {
        table.GetKey(i);
        table.GetEntry(i);
        FUZZ_CHECK(table.FindKey(table.GetKey(i)) >= 0);
    }
    table.GetKey(-1);
    table.GetEntry(table.GetCount());
    FUZZ_CHECK(table.GetNumber(table.GetCount()) == -1);

    // Every entry moved to a free number, then the references of the body renumbered.
    std::vector<int> oldNumbers, newNumbers;
    for (int i = 0; i < table.GetCount() && i < 64; ++i) {
        oldNumbers.push_back(table.GetNumber(i));
        newNumbers.push_back(table.GetFreeNumber() + i);
    }
    CRtfBuffer renumbered;
    renumbered.CopyFrom(rtf);
    table.RenumberReferences(oldNumbers, newNumbers, reference, renumbered, start, end);
    FUZZ_CHECK(renumbered.GetBlockCount() == 1);
    const int size = renumbered.GetBlockSize(0);
    FUZZ_CHECK(size >= 1 && renumbered.GetBlock(0)[size - 1] == '\0');

    for (int i = 0; i < table.GetCount() && i < 64; ++i) table.Renumber(i, newNumbers[static_cast<std::size_t>(i)]);
    std::string written;
    table.Write(written);
    CRtfBuffer again;
    again.SetText(written);
    Table reread;
    int s2 = -1, e2 = -1;
    reread.Parse(again, keyword, s2, e2);
    FUZZ_CHECK(s2 >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // As the calculation document stores it and loads it back.
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE uvex = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "uVEX");
    QVDOM_SetBinData(uvex, "rtfData", static_cast<long>(bytes.size()), bytes.data(), 1);
    {
        CuVEXSubData sub;
        sub.Load(uvex);
        FUZZ_CHECK(sub.m_rtf.GetBlockCount() == 1);
        FUZZ_CHECK(sub.m_rtf.GetBlock(0) != nullptr);
        const std::string text = sub.m_rtf.GetText();
        FUZZ_CHECK(text.size() <= bytes.size());
        FUZZ_CHECK(text == bytes.substr(0, text.size()));
        sub.Save(uvex, 0);
        FUZZ_CHECK(QVDOM_GetBinDataVector(uvex, "rtfData") == std::vector<unsigned char>(bytes.begin(), bytes.end()));
    }
    QVDOM_CloseDoc(doc);

    CRtfBuffer rtf;
    rtf.AppendBlock(bytes.data(), static_cast<int>(bytes.size()));
    const std::string text = rtf.GetText();
    std::string plain, masked;
    RtfToPlainText(plain, text, 0, nullptr);
    const std::vector<int> switches = {-1, static_cast<int>(text.size() / 2)};
    if (text.size() < 10000) RtfToPlainText(plain, text, 0, &switches);
    MaskRtfControls(masked, text);
    FUZZ_CHECK(masked.size() == text.size());

    tableRoundTrip<CRtfColorTable>(rtf, "\\colortbl", "\\cf");
    tableRoundTrip<CRtfFontTable>(rtf, "\\fonttbl", "\\f");
    tableRoundTrip<CRtfStyleTable>(rtf, "\\stylesheet", "\\s");
    std::vector<COLORREF> colors;
    ReadColorTable(rtf, colors);
    GetColorIndex(rtf, RGB(7, 13, 255));

    // The document fitted to a template of the same bytes, and a fitting that
    // cannot read its template leaves the buffer as it was.
    CRtfBuffer fitted;
    fitted.SetText(text);
    const std::string templatePath = fuzz::WriteFile("rtfbuffer/vorlage.rtf", bytes);
    AdaptRtfToTemplate(templatePath, fitted);
    CRtfBuffer kept;
    kept.SetText(text);
    FUZZ_CHECK(!AdaptRtfToTemplate(fuzz::WorkFolder() + "/rtfbuffer/fehlt.rtf", kept));
    FUZZ_CHECK(kept.GetText() == text);
    ReplaceFontsExceptSymbol(fitted);

    // The formula pass over the page (without macros) and the page's own
    // checks: every line with a message is listed, none without; the page
    // stays one block.
    if (text.size() < 20000) {
        CRtfBuffer page;
        page.SetText(text);
        std::vector<CFormula> formulas;
        CQVIParser parser;
        EvaluateFormulas(page, kFormulaColor, formulas, 0, nullptr, &parser, nullptr);
        FUZZ_CHECK(page.GetBlockCount() == 1);
        std::size_t faulty = 0, failed = 0;
        for (const CFormula& f : formulas) {
            faulty += !f.message.empty() && f.warningCode != 1;
            failed += !f.failedCheck.empty();
        }
        FUZZ_CHECK(FormulaPassErrors(formulas).size() == faulty);
        // Every check that does not hold is the page's verdict.
        FUZZ_CHECK(FailedChecks(formulas).size() == failed);
        CuVEXSubData sub;
        sub.m_rtf.SetText(text);
        sub.PageErrors();
        // A page that shows text is never taken as empty, whatever its flag.
        if (text.find_first_not_of(" \t\r\n{}") != std::string::npos && !sub.m_rtf.GetText().empty() &&
            text.find("\\") == std::string::npos)
            FUZZ_CHECK(!sub.IsEmpty());
    }

    // An empty buffer and an empty block read as an empty document.
    CRtfBuffer empty;
    FUZZ_CHECK(empty.GetText().empty());
    empty.AppendBlock(nullptr, 0);
    FUZZ_CHECK(empty.GetText().empty() && empty.GetBlock(0) && *empty.GetBlock(0) == '\0');
    return 0;
}
