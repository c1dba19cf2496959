/*
 * Exercises the variable table as a list of typed rows: building and rearranging it, evaluating
 * it, and carrying it to and from documents. Most tests describe rows in a short form, turn them
 * into entries with a helper and read results back through another helper that picks the value by
 * row kind. Order matters throughout, since a formula sees the variables above it and a sum covers
 * the rows since the last break. Recalculate must run before stored results are compared. Document
 * tests build a small file in a temporary folder, and tests that count messages clear the global
 * message log first.
 */
#include "exchange/CVarDef.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ScopedCurrentDir.h"
#include "TempDir.h"
#include "frame/CRegSettings.h"
#include "win/CWnd.h"
#include "win/msgbox.h"

using kostra::testing::ScopedCurrentDir;
using kostra::testing::TempDir;

namespace {

using Entry = CVarDef::CVarDefEntry;

// One row of a table as a test writes it: a variable's name and formula or
// number, a calculation line's formula, an imported value's path and value,
// a sum's name.
struct Row {
    // Only the kind is required. The defaults let a heading or text be written as {kHeader}, and a
    // sum needs just its name.
    int type;
    const char* name = "";
    const char* text = "";
};

// Builds the entry through the table's own factory, so the casts below match the object created.
// Fields not named by the row keep the factory defaults.
std::unique_ptr<Entry> makeEntry(const Row& r) {
    std::unique_ptr<Entry> e = CVarDef::CreateEntry(r.type);
    switch (r.type) {
        case CVarDef::kVariable: {
            auto& v = static_cast<CVarDef::CVarDefVariable&>(*e);
            v.varName = r.name;
            v.desc = std::string("Wert ") + r.name;
            char* end = nullptr;
            const double number = std::strtod(r.text, &end);
            // If the number reading consumed the whole text, the row gets a plain number: "2"
            // does. "a+1" stops at its first character and is stored as a formula. An empty text
            // also ends at once and gives the number 0.
            if (*end == '\0')
                v.val = number;
            else
                v.val = CDouble(r.text);
            break;
        }
        case CVarDef::kFormula: static_cast<CVarDef::CVarDefFormula&>(*e).val = CDouble(r.text); break;
        case CVarDef::kImpVal: {
            CImportData::ImpVal& iv = static_cast<CVarDef::CVarDefImpVal&>(*e).impVal;
            iv.varPath = r.name;
            const std::string path = r.name;
            // The name is the last part of the path, "q" for "P1\Lasten\q". Without a backslash
            // the search yields npos, npos + 1 wraps to 0, and the whole path becomes the name.
            iv.varName = path.substr(path.rfind('\\') + 1);
            iv.value = std::strtod(r.text, nullptr);
            break;
        }
        case CVarDef::kTableSum: static_cast<CVarDef::CVarDefTableSum&>(*e).varName = r.name; break;
        default: break;
    }
    return e;
}

// Ownership of each new entry passes to the table.
void fill(CVarDef& table, const std::vector<Row>& rows) {
    for (const Row& r : rows) table.Append(makeEntry(r));
}

// The value a row shows after Recalculate; NaN for rows without a value.
double shownValue(const Entry* e) {
    // An empty slot counts as a row without a value, so callers need not check for null.
    if (!e) return std::nan("");
    // Reads the stored results and evaluates nothing, so a test sees what the last evaluation left
    // behind. The kind decides the cast and must agree with the real class.
    switch (e->type) {
        case CVarDef::kVariable: return static_cast<const CVarDef::CVarDefVariable*>(e)->val.m_value;
        case CVarDef::kFormula: return static_cast<const CVarDef::CVarDefFormula*>(e)->val.m_value;
        case CVarDef::kImpVal: return static_cast<const CVarDef::CVarDefImpVal*>(e)->impVal.value;
        case CVarDef::kTableSum: return static_cast<const CVarDef::CVarDefTableSum*>(e)->val;
        default: return std::nan("");
    }
}

// Reduces the log to its texts, so one comparison checks both the number of messages and their
// wording.
std::vector<std::string> boxTexts() {
    std::vector<std::string> texts;
    for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
    return texts;
}

// A document with an "input" element holding the given "vardef" text.
class InputDoc {
public:
    // The text goes through a real file and is opened from there, so the tables are read from a
    // parsed document.
    explicit InputDoc(const std::string& vardefXml = "") {
        const std::string xml = "<root><input>" + vardefXml + "</input></root>";
        const std::string path = m_dir.write("pos.qvx", xml);
        m_doc = QVDOM_OpenDoc(path);
    }
    // The document is closed here, before the folder member is destroyed together with the file.
    ~InputDoc() { QVDOM_CloseDoc(m_doc); }
    QVDOMHANDLE input() const { return QVDOM_FindFirstChild(QVDOM_GetRootElement(m_doc), "input"); }
    // Looked up anew on each call, so it reflects what a write has added or removed in the
    // meantime; the handle is 0 if there is no such element.
    QVDOMHANDLE vardef() const { return QVDOM_FindFirstChild(input(), "vardef"); }
    std::string xml() const { return QVDOM_ToXml(m_doc); }

private:
    TempDir m_dir;
    QVDOMHANDLE m_doc = 0;
};

// Marks rows without a value. NaN is unequal to itself, so it has to be recognised with isnan and
// not by comparison.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Kinds 0 to 7 exist; the neighbours -1 and 8 yield no object. Two decimals is the common default,
// which later tests rely on when digits are missing.
TEST(CVarDef, FactoryMakesDefaultEntriesOfTheEightKinds) {
    for (int type = 0; type <= 7; ++type) {
        SCOPED_TRACE(type);
        const std::unique_ptr<Entry> e = CVarDef::CreateEntry(type);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->type, type);
        EXPECT_EQ(e->format, 0);
        EXPECT_EQ(e->digits, 2);
        EXPECT_EQ(e->textHeight, 0);
        EXPECT_EQ(e->GetImportError(), "");
    }
    EXPECT_EQ(CVarDef::CreateEntry(-1), nullptr);
    EXPECT_EQ(CVarDef::CreateEntry(8), nullptr);
    const auto v = CVarDef::CreateEntry(CVarDef::kVariable);
    const auto& var = static_cast<const CVarDef::CVarDefVariable&>(*v);
    // A new variable holds the plain number 0, not an empty formula.
    EXPECT_TRUE(var.val.m_plain);
    EXPECT_EQ(var.val.m_value, 0.0);
    EXPECT_EQ(var.bExported, 0);
}

TEST(CVarDef, SlotsGrowShrinkAndChangeKind) {
    CVarDef table;
    // Growing adds empty slots. Entries appear only when a kind is set, so code that walks the
    // table must expect null.
    table.SetCount(3);
    EXPECT_EQ(table.GetCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(table.GetEntry(i), nullptr);

    table.SetEntryType(0, CVarDef::kVariable);
    Entry* first = table.GetEntry(0);
    ASSERT_NE(first, nullptr);
    // Setting the kind a slot already has must not replace the object, otherwise its contents
    // would be lost and pointers to it would dangle.
    table.SetEntryType(0, CVarDef::kVariable);  // the same kind keeps the entry
    EXPECT_EQ(table.GetEntry(0), first);
    table.SetEntryType(0, CVarDef::kHeader);
    ASSERT_NE(table.GetEntry(0), nullptr);
    EXPECT_EQ(table.GetEntry(0)->type, CVarDef::kHeader);
    // An unknown kind clears the slot instead of leaving the old heading in place.
    table.SetEntryType(0, 8);  // no such kind: an empty slot
    EXPECT_EQ(table.GetEntry(0), nullptr);
    table.SetEntryType(3, CVarDef::kVariable);  // outside: nothing
    table.SetEntryType(-1, CVarDef::kVariable);
    EXPECT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table.GetEntry(3), nullptr);

    table.SetEntryType(2, CVarDef::kText);
    table.SetCount(2);  // drops the text
    EXPECT_EQ(table.GetCount(), 2);
    // Growing back to three yields an empty slot: the text dropped by shrinking does not reappear.
    table.SetCount(3);
    EXPECT_EQ(table.GetEntry(2), nullptr);

    table.bPageBreak = 1;
    table.bImpValWarningShown = 1;
    // Resets the two flags along with the rows, so a table filled anew starts without a leftover
    // page break or warning mark.
    table.RemoveAll();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.bPageBreak, 0);
    EXPECT_EQ(table.bImpValWarningShown, 0);
}

// A formula row refers to the parser of a row above it. When that row goes, the reference must go
// too, or the next evaluation would use a deleted object.
TEST(CVarDef, ARowBelowADeletedOneNeverReachesItsParser) {
    CVarDef table;
    fill(table, {{CVarDef::kVariable, "a", "2"}, {CVarDef::kVariable, "b", "a+1"}});
    table.Recalculate();
    // a = 2, so b = a + 1 = 3; this evaluation is what ties b to the row above.
    EXPECT_EQ(shownValue(table.GetEntry(1)), 3.0);
    table.SetEntryType(0, CVarDef::kHeader);  // deletes the row whose parser b was evaluated with
    auto* b = static_cast<CVarDef::CVarDefVariable*>(table.GetEntry(1));
    // Evaluates again without a Recalculate in between. An unknown name counts as 0 in a formula.
    EXPECT_EQ(b->val.GetValue(), 1.0);  // a is gone: 0 + 1
    table.RemoveAt(0);
    // Removing a row moves the slots but keeps the entry objects, so the pointer taken before is
    // still the one in the table.
    EXPECT_EQ(table.GetEntry(0), b);
    EXPECT_EQ(b->val.GetValue(), 1.0);
}

// Rows are put in and moved with their empty slots; the chain of parsers
// follows the new order, so a formula sees what now stands above it.
TEST(CVarDef, InsertsAndMovesSlotsEmptyOnesIncluded) {
    // Slots: a = 2, (empty), b = a + 1, text.
    const auto order = [](const CVarDef& t) {
        std::string out;
        for (int i = 0; i < t.GetCount(); ++i) {
            // One mark per slot: "-" for empty, "T" for text, otherwise the variable's name. Other
            // kinds must not be in these tables, since the last case casts to a variable.
            const Entry* e = t.GetEntry(i);
            out += !e ? "-" : e->type == CVarDef::kText ? "T"
                                                        : static_cast<const CVarDef::CVarDefVariable*>(e)->varName;
        }
        return out;
    };
    const auto make = [](CVarDef& t) {
        t.RemoveAll();
        fill(t, {{CVarDef::kVariable, "a", "2"}, {CVarDef::kVariable, "b", "a+1"}, {CVarDef::kText}});
        // A null entry is a valid thing to insert: it becomes the empty slot of "a-bT".
        t.InsertAt(1, nullptr);
    };
    struct Case {
        int from, to;
        const char* order;
    };
    // The target is the index after the move. {0, 3} takes out a, leaving "-bT", and puts it at
    // index 3: "-bTa". Moving the empty slot works the same way. A move onto itself or with an
    // index outside 0 to 3 changes nothing.
    const Case kCases[] = {
        {2, 0, "ba-T"}, {0, 3, "-bTa"}, {0, 1, "-abT"}, {3, 2, "a-Tb"},
        {1, 3, "abT-"}, {0, 0, "a-bT"}, {-1, 0, "a-bT"}, {0, 4, "a-bT"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.order);
        CVarDef table;
        make(table);
        ASSERT_EQ(order(table), "a-bT");
        table.MoveEntry(c.from, c.to);
        EXPECT_EQ(order(table), c.order);
        EXPECT_EQ(table.GetCount(), 4);
    }
    CVarDef table;
    make(table);
    table.Recalculate();
    EXPECT_EQ(shownValue(table.GetEntry(2)), 3.0);
    // With b on top the name a is unknown to it, so b becomes 0 + 1 = 1 instead of 3.
    table.MoveEntry(2, 0);  // b above a: a is no longer seen
    table.Recalculate();
    EXPECT_EQ(shownValue(table.GetEntry(0)), 1.0);
    // An index equal to the count is allowed and appends. c then sees b = 1 and gives 10.
    table.InsertAt(4, makeEntry({CVarDef::kVariable, "c", "b*10"}));
    // The table has five rows by now, so 5 would be the last valid place; 6 and -1 are ignored.
    table.InsertAt(6, makeEntry({CVarDef::kVariable, "x", "1"}));  // beyond the end: nothing
    table.InsertAt(-1, makeEntry({CVarDef::kVariable, "x", "1"}));
    EXPECT_EQ(order(table), "ba-Tc");
    table.Recalculate();
    EXPECT_EQ(shownValue(table.GetEntry(4)), 10.0);
}

// A copy takes over the content of the row but not its appearance: the source's format, digits and
// height are set to other than default values to show that they stay behind.
TEST(CVarDef, CopiesTheKindsOwnFieldsOnly) {
    CVarDef::CVarDefVariable source;
    source.desc = "Breite";
    source.varName = "b";
    source.unit = "m";
    source.val = CDouble("h/2");
    source.bExported = 1;
    source.format = CVarDef::kBold;
    source.digits = 4;
    source.textHeight = 12;
    CVarDef::CVarDefVariable copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.desc, "Breite");
    EXPECT_EQ(copy.varName, "b");
    EXPECT_EQ(copy.unit, "m");
    EXPECT_FALSE(copy.val.m_plain);
    // The formula travels as text, so the copy can be evaluated among the rows of its new place.
    EXPECT_EQ(copy.val.m_text, "h/2");
    EXPECT_EQ(copy.bExported, 1);
    // A copied row keeps the default format, 2 decimals and the standard size.
    EXPECT_EQ(copy.format, 0);
    EXPECT_EQ(copy.digits, 2);
    EXPECT_EQ(copy.textHeight, 0);

    CVarDef::CVarDefHeader header;
    header.title = "Titel";
    // A source of another kind leaves the target as it was, including the description copied
    // before.
    copy.CopyFrom(header);  // another kind: nothing
    EXPECT_EQ(copy.desc, "Breite");

    CVarDef::CVarDefTableSum sum;
    sum.desc = "Summe";
    sum.val = 7.0;
    CVarDef::CVarDefTableSum sumCopy;
    sumCopy.CopyFrom(sum);
    EXPECT_EQ(sumCopy.desc, "Summe");
    EXPECT_EQ(sumCopy.val, 0.0);  // a sum is computed, never copied

    CVarDef::CVarDefPicture picture;
    picture.fileName = "bild.png";
    picture.fileBuffer = {1, 2, 3};
    picture.dWidth = 4;
    CVarDef::CVarDefPicture pictureCopy;
    pictureCopy.CopyFrom(picture);
    EXPECT_EQ(pictureCopy.fileBuffer, picture.fileBuffer);
    EXPECT_EQ(pictureCopy.fileName, "bild.png");
    // The copy owns its bytes: releasing them leaves the three bytes of the source untouched.
    pictureCopy.FreeData();
    EXPECT_TRUE(pictureCopy.fileBuffer.empty());
    EXPECT_EQ(picture.fileBuffer.size(), 3u);
}

TEST(CVarDef, RecalculateChainsRowsAndSumsSinceTheLastBreak) {
    using V = CVarDef;
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<double> shown;  // per row; kNone for rows without a value
    };
    // An unknown name counts as 0, so "b+1" above b gives 1. Heading, text, picture and sketch
    // each restart the sum. A sum is not itself added to the next one, hence 3 and 3. In the last
    // case q is imported below but still visible at the top: a = 3*2 = 6, s = 6, c = 6 + 1 = 7.
    const Case kCases[] = {
        {"a formula naming a row below does not see it",
         {{V::kVariable, "a", "b+1"}, {V::kVariable, "b", "5"}},
         {1, 5}},
        {"below the definition it resolves", {{V::kVariable, "b", "5"}, {V::kVariable, "a", "b+1"}}, {5, 6}},
        {"a calculation line sees the rows above it",
         {{V::kVariable, "b", "5"}, {V::kFormula, "", "b*2"}, {V::kVariable, "c", "b"}},
         {5, 10, 5}},
        {"sums restart after a heading",
         {{V::kVariable, "a", "1"},
          {V::kVariable, "b", "2"},
          {V::kHeader},
          {V::kVariable, "c", "4"},
          {V::kTableSum, "s"}},
         {1, 2, kNone, 4, 4}},
        {"after a text", {{V::kVariable, "a", "1"}, {V::kText}, {V::kVariable, "c", "4"}, {V::kTableSum, "s"}},
         {1, kNone, 4, 4}},
        {"after a picture", {{V::kVariable, "a", "1"}, {V::kPicture}, {V::kVariable, "c", "4"}, {V::kTableSum, "s"}},
         {1, kNone, 4, 4}},
        {"after a sketch", {{V::kVariable, "a", "1"}, {V::kSkizze}, {V::kVariable, "c", "4"}, {V::kTableSum, "s"}},
         {1, kNone, 4, 4}},
        {"a sum right below a heading is 0", {{V::kVariable, "a", "1"}, {V::kHeader}, {V::kTableSum, "s"}},
         {1, kNone, 0}},
        {"imported values and calculation lines count",
         {{V::kImpVal, "P1\\Lasten\\q", "10"}, {V::kFormula, "", "2*3"}, {V::kVariable, "a", "1"}, {V::kTableSum, "s"}},
         {10, 6, 1, 17}},
        {"two sums in a row are equal",
         {{V::kVariable, "a", "1"}, {V::kVariable, "b", "2"}, {V::kTableSum, "s1"}, {V::kTableSum, "s2"}},
         {1, 2, 3, 3}},
        {"formulas see sums above them and imported values anywhere",
         {{V::kVariable, "a", "q*2"}, {V::kTableSum, "s"}, {V::kVariable, "c", "s+1"}, {V::kImpVal, "P1\\q", "3"}},
         {6, 6, 7, 3}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CVarDef table;
        fill(table, c.rows);
        table.Recalculate();
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            // A second trace, so that a failure names the row as well as the case.
            SCOPED_TRACE(i);
            // NaN would fail a comparison with a tolerance, so rows without a value take their own
            // branch.
            if (std::isnan(c.shown[i]))
                EXPECT_TRUE(std::isnan(shownValue(table.GetEntry(static_cast<int>(i)))));
            else
                EXPECT_NEAR(shownValue(table.GetEntry(static_cast<int>(i))), c.shown[i], 1e-12);
        }
    }
}

// Imported values are listed under their full path and headings are left out. The four output
// lists run in parallel: the same index describes the same row.
TEST(CVarDef, GetVariablesListsNamedRowsAndEveryImportedValue) {
    CVarDef table;
    fill(table, {{CVarDef::kVariable, "a", "2"},
                 {CVarDef::kVariable, "b", "a*3"},
                 {CVarDef::kImpVal, "P1\\Lasten\\q", "4"},
                 {CVarDef::kHeader},
                 {CVarDef::kTableSum, "s"}});
    auto* a = static_cast<CVarDef::CVarDefVariable*>(table.GetEntry(0));
    a->bExported = 1;
    a->unit = "m";
    static_cast<CVarDef::CVarDefImpVal*>(table.GetEntry(2))->impVal.unit = "kN";
    static_cast<CVarDef::CVarDefTableSum*>(table.GetEntry(4))->bExported = 1;

    // Filled beforehand to show that the call replaces old contents instead of adding to them.
    std::vector<std::string> names{"alt"}, descs, units;
    std::vector<double> values{99};
    table.GetVariables(names, descs, units, values, FALSE);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "P1\\Lasten\\q", "s"}));
    EXPECT_EQ(descs, (std::vector<std::string>{"Wert a", "Wert b", "", ""}));
    EXPECT_EQ(units, (std::vector<std::string>{"m", "", "kN", ""}));
    // No Recalculate has run: b still reads 2*3 = 6, while the sum shows its initial 0.
    EXPECT_EQ(values, (std::vector<double>{2, 6, 4, 0}));

    // With TRUE the unexported b drops out. The imported value stays although nothing marks it as
    // exported.
    table.GetVariables(names, descs, units, values, TRUE);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "P1\\Lasten\\q", "s"}));
    EXPECT_EQ(values, (std::vector<double>{2, 4, 0}));

    // An imported value without a folder path is known by its bare name.
    CImportData::ImpVal bare;
    bare.varPath = "P1";
    bare.varName = "x";
    EXPECT_EQ(ImportedVariableName(bare), "x");
}

// Each kind gets distinct values, most of them not defaults, so a field that is lost or mixed up
// on the way shows in the comparison.
TEST(CVarDef, RoundTripsEveryKindWithPictureBytesAndEmptySlots) {
    TempDir project;
    const ScopedCurrentDir here(project.path());  // the imported value's source is missing here
    win::test::ResetMessageBoxes();
    CVarDef table;
    table.SetCount(10);
    // -1 is no kind, so slots 4 and 8 stay empty. They must keep their places, or the rows behind
    // them would shift.
    const int kinds[] = {CVarDef::kVariable, CVarDef::kHeader, CVarDef::kFormula, CVarDef::kText, -1,
                         CVarDef::kPicture,  CVarDef::kSkizze, CVarDef::kImpVal,  -1,             CVarDef::kTableSum};
    for (int i = 0; i < 10; ++i) table.SetEntryType(i, kinds[i]);
    auto& var = static_cast<CVarDef::CVarDefVariable&>(*table.GetEntry(0));
    var.desc = "Breite";
    var.varName = "b";
    var.unit = "m";
    // Entered with decimal commas; the expected text after reading has points, "0.25+0.05".
    var.val = CDouble("0,25+0,05");
    var.bExported = 1;
    var.format = CVarDef::kBold | CVarDef::kCentred;
    var.digits = 3;
    var.textHeight = 12;
    static_cast<CVarDef::CVarDefHeader&>(*table.GetEntry(1)).title = "Abmessungen";
    auto& line = static_cast<CVarDef::CVarDefFormula&>(*table.GetEntry(2));
    line.desc = "Doppelt";
    line.val = CDouble("b*2");
    line.unit = "m";
    line.digits = 0;
    static_cast<CVarDef::CVarDefText&>(*table.GetEntry(3)).text = "Freier Text";
    auto& picture = static_cast<CVarDef::CVarDefPicture&>(*table.GetEntry(5));
    picture.fileName = "bild.png";
    // Includes 0 and 255, values that would be damaged if the bytes were treated as text.
    picture.fileBuffer = {0x89, 'P', 'N', 'G', 0, 255, 7};
    picture.dWidth = 8;
    picture.dHeight = 6;
    auto& sketch = static_cast<CVarDef::CVarDefSkizze&>(*table.GetEntry(6));
    sketch.fileBuffer = {1, 0, 0, 0, 42};
    sketch.dWidth = 5.5;
    sketch.dHeight = 4.5;
    CImportData::ImpVal& iv = static_cast<CVarDef::CVarDefImpVal&>(*table.GetEntry(7)).impVal;
    iv.varPath = "P1\\Lasten\\Auflager A";
    iv.desc = "Auflager A";
    iv.varName = "A";
    iv.value = 12.5;
    iv.unit = "kN";
    auto& sum = static_cast<CVarDef::CVarDefTableSum&>(*table.GetEntry(9));
    sum.desc = "Summe";
    sum.varName = "s";
    sum.unit = "kN";
    sum.bExported = 1;
    table.bPageBreak = 1;
    // Gives the formulas and the sum their values before the table is written.
    table.Recalculate();

    InputDoc doc;
    table.WriteData(doc.input());
    EXPECT_EQ(QVDOM_GetDouble(doc.vardef(), "version"), 1.1);
    // The count covers the two empty slots too, which is how reading can restore them.
    EXPECT_EQ(QVDOM_GetInt(doc.vardef(), "numOfEntries"), 10);

    CVarDef back;
    back.ReadData(doc.input());
    ASSERT_EQ(back.GetCount(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Entry* e = back.GetEntry(i);
        if (kinds[i] < 0) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->type, kinds[i]);
    }
    const auto& v = static_cast<const CVarDef::CVarDefVariable&>(*back.GetEntry(0));
    EXPECT_EQ(v.desc, "Breite");
    EXPECT_EQ(v.varName, "b");
    EXPECT_EQ(v.unit, "m");
    EXPECT_FALSE(v.val.m_plain);
    // The formula itself is stored, not just its result, and is still a formula after reading.
    EXPECT_EQ(v.val.m_text, "0.25+0.05");
    EXPECT_NEAR(v.val.m_value, 0.30, 1e-12);
    EXPECT_EQ(v.bExported, 1);
    EXPECT_EQ(v.format, CVarDef::kBold | CVarDef::kCentred);
    EXPECT_EQ(v.digits, 3);
    EXPECT_EQ(v.textHeight, 12);
    EXPECT_EQ(static_cast<const CVarDef::CVarDefHeader&>(*back.GetEntry(1)).title, "Abmessungen");
    const auto& l = static_cast<const CVarDef::CVarDefFormula&>(*back.GetEntry(2));
    EXPECT_EQ(l.desc, "Doppelt");
    EXPECT_EQ(l.val.m_text, "b*2");
    // b comes from slot 0, so the line gives 0.30 * 2 = 0.60 without a call to Recalculate here.
    EXPECT_NEAR(l.val.m_value, 0.60, 1e-12);
    EXPECT_EQ(l.digits, 0);  // a stored 0 stays 0
    EXPECT_EQ(static_cast<const CVarDef::CVarDefText&>(*back.GetEntry(3)).text, "Freier Text");
    const auto& p = static_cast<const CVarDef::CVarDefPicture&>(*back.GetEntry(5));
    EXPECT_EQ(p.fileName, "bild.png");
    EXPECT_EQ(p.fileBuffer, picture.fileBuffer);
    EXPECT_EQ(p.dWidth, 8);
    EXPECT_EQ(p.dHeight, 6);
    const auto& k = static_cast<const CVarDef::CVarDefSkizze&>(*back.GetEntry(6));
    EXPECT_EQ(k.fileBuffer, sketch.fileBuffer);
    EXPECT_EQ(k.dWidth, 5.5);
    EXPECT_EQ(k.dHeight, 4.5);
    const CImportData::ImpVal& i = static_cast<const CVarDef::CVarDefImpVal&>(*back.GetEntry(7)).impVal;
    EXPECT_EQ(i.varPath, "P1\\Lasten\\Auflager A");
    EXPECT_EQ(i.desc, "Auflager A");
    EXPECT_EQ(i.varName, "A");
    // The stored number survives although its source cannot be found; the missing file is reported
    // in the row's import error instead.
    EXPECT_EQ(i.value, 12.5);
    EXPECT_EQ(i.unit, "kN");
    // Read rows resolve at once; the source is not in this folder.
    EXPECT_EQ(back.GetEntry(7)->GetImportError(), "Datei 'P1.qvx' nicht gefunden (alter Wert A=12.50 kN).");
    const auto& s = static_cast<const CVarDef::CVarDefTableSum&>(*back.GetEntry(9));
    EXPECT_EQ(s.desc, "Summe");
    EXPECT_EQ(s.varName, "s");
    EXPECT_EQ(s.unit, "kN");
    EXPECT_EQ(s.bExported, 1);
    EXPECT_NEAR(s.val, 12.5, 1e-12);  // the imported value since the sketch
    EXPECT_EQ(back.bPageBreak, 1);
    // The missing source shows up on the row and not as a message box.
    EXPECT_TRUE(boxTexts().empty());

    // Written again, the table gives the same element.
    InputDoc again;
    // Both documents start from the same skeleton, so equal text means that reading lost nothing
    // writing depends on.
    back.WriteData(again.input());
    EXPECT_EQ(again.xml(), doc.xml());

    // An empty table writes no "vardef", and removes an old one.
    CVarDef empty;
    // Writing an empty table into a document that has one must remove the element, otherwise the
    // old rows would return on the next reading.
    empty.WriteData(doc.input());
    EXPECT_EQ(doc.vardef(), 0);
}

TEST(CVarDef, ReadsTheFirstFormOfTheTable) {
    win::test::ResetMessageBoxes();
    // The older layout is kept as a data file, separate from the layout that the table writes now.
    const std::string xml = kostra::testing::ReadFileBytes(std::string(KOSTRA_TEST_DATA) + "/vardef-version0.qvx");
    ASSERT_FALSE(xml.empty());
    TempDir dir;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(dir.write("alt.qvx", xml));
    ASSERT_NE(doc, 0);
    CVarDef table;
    table.bPageBreak = 0;
    table.ReadData(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"));
    // Closed before the checks, so the rows must hold their own copies of the texts.
    QVDOM_CloseDoc(doc);

    ASSERT_EQ(table.GetCount(), 5);
    ASSERT_NE(table.GetEntry(0), nullptr);
    EXPECT_EQ(table.GetEntry(0)->type, CVarDef::kHeader);
    EXPECT_EQ(static_cast<const CVarDef::CVarDefHeader&>(*table.GetEntry(0)).title, "Abmessungen");
    const auto& b = static_cast<const CVarDef::CVarDefVariable&>(*table.GetEntry(1));
    EXPECT_EQ(b.desc, "Breite");
    EXPECT_EQ(b.varName, "b");
    EXPECT_EQ(b.unit, "m");
    EXPECT_EQ(b.val.m_value, 0.3);
    EXPECT_EQ(b.digits, 2);
    EXPECT_EQ(b.bExported, 0);
    // A gap in the old numbering becomes an empty slot and does not move the later rows up.
    EXPECT_EQ(table.GetEntry(2), nullptr);  // no "var" for slot 2
    const auto& area = static_cast<const CVarDef::CVarDefVariable&>(*table.GetEntry(4));
    EXPECT_FALSE(area.val.m_plain);
    // Resolving b*h needs slots 1 and 3, so this also shows that old rows are chained in order:
    // 0.3 * 0.5 = 0.15.
    EXPECT_NEAR(area.val.m_value, 0.3 * 0.5, 1e-12);  // b*h, with h from slot 3
    EXPECT_EQ(table.bPageBreak, 0);  // the first form has none
    EXPECT_TRUE(boxTexts().empty());
}

// A missing attribute and a stored 0 must be kept apart: the first means the default of two
// decimals, the second really means none.
TEST(CVarDef, AMissingDigitsReadsTwo) {
    InputDoc doc(
        "<vardef version=\"1.1\" numOfEntries=\"2\">"
        "<entry idx=\"0\" type=\"1\" title=\"ohne\"/>"
        "<entry idx=\"1\" type=\"1\" title=\"null\" digits=\"0\"/></vardef>");
    CVarDef table;
    table.ReadData(doc.input());
    ASSERT_NE(table.GetEntry(1), nullptr);
    EXPECT_EQ(table.GetEntry(0)->digits, 2);
    EXPECT_EQ(table.GetEntry(1)->digits, 0);
}

TEST(CVarDef, AnEntryOfAnotherKindIsReadWithAWarning) {
    win::test::ResetMessageBoxes();
    InputDoc doc("<vardef version=\"1.1\" numOfEntries=\"1\">"
                 "<entry idx=\"0\" type=\"3\" text=\"Text\" title=\"Titel\" format=\"1\"/></vardef>");
    CVarDef::CVarDefHeader header;
    // Called on the entry directly, since a table would choose the class from the type in the
    // document and the mismatch could not occur.
    header.ReadData(QVDOM_FindFirstChild(doc.vardef(), "entry"));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Wrong class type in CVarDefEntry::ReadData"});
    EXPECT_EQ(header.title, "Titel");  // the rest is read all the same
    EXPECT_EQ(header.format, 1);
    // The stored kind 3 must not overwrite the kind of the object, as the casts elsewhere depend
    // on it.
    EXPECT_EQ(header.type, CVarDef::kHeader);
}

// Reading collects the problems and reports them in one message, in the order of the document,
// instead of stopping at the first.
TEST(CVarDef, BadEntriesAreSkippedWithOneMessageAndTheRestIsRead) {
    struct Case {
        const char* what;
        const char* vardef;
        int count;
        std::vector<int> types;  // per slot, -1 empty
        const char* message;
    };
    // Slot 1 stays empty in the first case because its entry has the unknown kind 9, while slot 2
    // behind it is still read. A negative count and one beyond 32 bits both become 0, so index 0
    // is then outside too; the message quotes the count as it was written.
    const Case kCases[] = {
        {"slots outside the table and an unknown kind",
         "<vardef version=\"1.1\" numOfEntries=\"3\">"
         "<entry idx=\"0\" type=\"0\" varName=\"a\" val=\"1\"/>"
         "<entry idx=\"5\" type=\"0\" varName=\"x\"/>"
         "<entry idx=\"-1\" type=\"1\"/>"
         "<entry idx=\"1\" type=\"9\"/>"
         "<entry idx=\"2\" type=\"1\" title=\"T\"/></vardef>",
         3,
         {0, -1, 1},
         "Die Variablentabelle der Position ist fehlerhaft; diese Einträge wurden übersprungen:\n"
         "Eintrag 5 liegt außerhalb der Tabelle (3 Einträge)\n"
         "Eintrag -1 liegt außerhalb der Tabelle (3 Einträge)\n"
         "Eintrag 1 hat die unbekannte Art 9"},
        {"a negative count",
         "<vardef version=\"1.1\" numOfEntries=\"-4\"><entry idx=\"0\" type=\"1\"/></vardef>",
         0,
         {},
         "Die Variablentabelle der Position ist fehlerhaft; diese Einträge wurden übersprungen:\n"
         "ungültige Anzahl der Einträge: -4\n"
         "Eintrag 0 liegt außerhalb der Tabelle (0 Einträge)"},
        {"a count beyond any table",
         "<vardef version=\"1.1\" numOfEntries=\"99999999999\"><entry idx=\"0\" type=\"1\"/></vardef>",
         0,
         {},
         "Die Variablentabelle der Position ist fehlerhaft; diese Einträge wurden übersprungen:\n"
         "ungültige Anzahl der Einträge: 99999999999\n"
         "Eintrag 0 liegt außerhalb der Tabelle (0 Einträge)"},
        {"the first form with a slot outside",
         "<vardef numOfVars=\"1\"><var idx=\"0\" name=\"A\" shortName=\"a\" val=\"1\"/>"
         "<var idx=\"1\" name=\"B\" shortName=\"b\" val=\"2\"/></vardef>",
         1,
         {0},
         "Die Variablentabelle der Position ist fehlerhaft; diese Einträge wurden übersprungen:\n"
         "Eintrag 1 liegt außerhalb der Tabelle (1 Einträge)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that exactly one message can be expected below.
        win::test::ResetMessageBoxes();
        InputDoc doc(c.vardef);
        // Taken before reading, to compare with the state afterwards: skipped entries must stay in
        // the document.
        const std::string before = doc.xml();
        CVarDef table;
        table.ReadData(doc.input());
        EXPECT_EQ(table.GetCount(), c.count);
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            const Entry* e = table.GetEntry(static_cast<int>(i));
            // An empty slot is shown as -1, so the expected list needs no null entries.
            EXPECT_EQ(e ? e->type : -1, c.types[i]) << "slot " << i;
        }
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(doc.xml(), before);  // reading changes nothing in the document
    }
}

// The count fits into 32 bits and is accepted, but the table must not reserve a slot for each
// index: two billion pointers of 8 bytes would take 16 GB. Only occupied slots may cost memory.
TEST(CVarDef, AHugeCountIsKeptWithoutSlotsForIt) {
    win::test::ResetMessageBoxes();
    InputDoc doc(
        "<vardef version=\"1.1\" numOfEntries=\"2000000000\">"
        "<entry idx=\"0\" type=\"1\" title=\"oben\"/>"
        "<entry idx=\"1999999999\" type=\"3\" text=\"unten\"/></vardef>");
    CVarDef table;
    table.ReadData(doc.input());
    EXPECT_EQ(table.GetCount(), 2000000000);
    // The last valid index is the count minus one.
    ASSERT_NE(table.GetEntry(1999999999), nullptr);
    EXPECT_EQ(table.GetEntry(1999999999)->type, CVarDef::kText);
    EXPECT_EQ(table.GetEntry(1000), nullptr);
    EXPECT_TRUE(boxTexts().empty());

    InputDoc back;
    table.WriteData(back.input());
    EXPECT_EQ(QVDOM_GetInt(back.vardef(), "numOfEntries"), 2000000000);
    int entries = 0;
    // Counts the written elements: two, one per occupied slot. The gap between them is carried by
    // the indices and the count.
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(back.vardef(), "entry"); e; e = QVDOM_FindNextChild(e, "entry"))
        ++entries;
    EXPECT_EQ(entries, 2);
}

TEST(CVarDef, TwoTablesInOneInputOrNoneLeaveTheTableAlone) {
    CVarDef table;
    fill(table, {{CVarDef::kVariable, "a", "1"}});
    // Both tables in the document are empty, so reading either of them would drop the count to 0.
    InputDoc two("<vardef version=\"1.1\" numOfEntries=\"0\"/><vardef version=\"1.1\" numOfEntries=\"0\"/>");
    table.ReadData(two.input());
    EXPECT_EQ(table.GetCount(), 1);
    InputDoc none;
    table.ReadData(none.input());
    // A handle of 0 stands for no element and must be accepted without effect.
    table.ReadData(0);
    EXPECT_EQ(table.GetCount(), 1);
}

// Exported rows are written as direct children of the exports element. Values inside folders
// belong to someone else, even where the description is the same.
TEST(CVarDef, ExportsReplaceTheirOwnValuesAndLeaveFoldersAlone) {
    InputDoc doc;
    const QVDOMHANDLE exports = QVDOM_AddChildElement(QVDOM_GetRootElement(QVDOM_GetDocument(doc.input())), "exports");
    // What the calculation document filed before: a folder and a value of another description.
    const QVDOMHANDLE folder = QVDOM_AddChildElement(exports, "folder");
    QVDOM_SetString(folder, "desc", "Lasten");
    const QVDOMHANDLE filed = QVDOM_AddChildElement(folder, "value");
    QVDOM_SetString(filed, "desc", "Breite");
    // 9.0 differs from the results below, so an accidental overwrite of the value in the folder
    // would be seen.
    QVDOM_SetDouble(filed, "val", 9.0);

    CVarDef table;
    fill(table, {{CVarDef::kVariable, "b", "0.3"}, {CVarDef::kVariable, "h", "b*2"}, {CVarDef::kTableSum, "s"}});
    auto* b = static_cast<CVarDef::CVarDefVariable*>(table.GetEntry(0));
    b->desc = "Breite";
    b->unit = "m";
    b->bExported = 1;
    auto* h = static_cast<CVarDef::CVarDefVariable*>(table.GetEntry(1));
    // Two rows share one description, so a search by description alone would make the second
    // overwrite the first.
    h->desc = "Breite";  // a second row of the same description
    h->bExported = 1;
    auto* s = static_cast<CVarDef::CVarDefTableSum*>(table.GetEntry(2));
    s->desc = "Summe";
    s->bExported = 1;
    table.Recalculate();

    auto directValues = [&] {
        std::vector<std::string> out;
        // Visits direct children only; the value inside the folder does not appear in the list.
        for (QVDOMHANDLE v = QVDOM_FindFirstChild(exports, "value"); v; v = QVDOM_FindNextChild(v, "value"))
            out.push_back(QVDOM_GetString(v, "desc") + "|" + QVDOM_GetString(v, "varName") + "|" +
                          std::to_string(QVDOM_GetDouble(v, "val")) + "|" + QVDOM_GetString(v, "unit"));
        return out;
    };
    table.WriteExports(exports);
    // The numbers follow the rows: b = 0.3, h = 0.3*2 = 0.6 and the sum 0.9, printed by to_string
    // with six decimals.
    const std::vector<std::string> first{"Breite|b|0.300000|m", "Breite|h|0.600000|", "Summe|s|0.900000|"};
    EXPECT_EQ(directValues(), first);

    // Written again after a change: the same elements carry the new values.
    b->val = 0.4;
    table.Recalculate();
    table.WriteExports(exports);
    // Still three elements in the same order: the second writing updates them and adds none.
    EXPECT_EQ(directValues(),
              (std::vector<std::string>{"Breite|b|0.400000|m", "Breite|h|0.800000|", "Summe|s|1.200000|"}));
    EXPECT_EQ(QVDOM_GetDouble(filed, "val"), 9.0);
    EXPECT_EQ(QVDOM_FindNextChild(folder, "folder"), 0);

    // The values of the last evaluation: h = b*2 is not evaluated again.
    b->val = 0.5;
    table.WriteExports(exports);
    // h keeps 0.4*2 = 0.8 from the last evaluation, although b is 0.5 by now. Callers who want
    // current exports must recalculate first.
    EXPECT_EQ(directValues()[1], "Breite|h|0.800000|");

    CVarDef empty;
    // A table without rows does not clear what is already filed, and a handle of 0 is ignored, so
    // three values remain.
    empty.WriteExports(exports);
    table.WriteExports(0);
    EXPECT_EQ(directValues().size(), 3u);
}

// A value whose path is already in the table updates the rows in place; otherwise it is added at
// the end, sometimes below a new heading.
TEST(CVarDef, InsertImportedValueUpdatesRowsOfThePathOrAppends) {
    auto value = [](const char* path, double v) {
        CImportData::ImpVal iv;
        iv.varPath = path;
        iv.varName = "A";
        iv.value = v;
        iv.unit = "kN";
        return iv;
    };
    // Lists the kinds by slot, with -1 for an empty one, so both the number and the order of rows
    // are compared at once.
    auto types = [](const CVarDef& t) {
        std::vector<int> out;
        for (int i = 0; i < t.GetCount(); ++i) out.push_back(t.GetEntry(i) ? t.GetEntry(i)->type : -1);
        return out;
    };
    using V = CVarDef;
    {
        SCOPED_TRACE("an empty table gets no heading");
        CVarDef t;
        InsertImportedValue(t, value("P1\\A", 1));
        EXPECT_EQ(types(t), (std::vector<int>{V::kImpVal}));
    }
    {
        SCOPED_TRACE("the first imported value below other rows comes under a heading");
        CVarDef t;
        fill(t, {{V::kVariable, "a", "1"}});
        InsertImportedValue(t, value("P1\\A", 1));
        // The heading is put in because the table has rows, does not begin with a heading and
        // holds no imported value yet.
        EXPECT_EQ(types(t), (std::vector<int>{V::kVariable, V::kHeader, V::kImpVal}));
        EXPECT_EQ(static_cast<const V::CVarDefHeader&>(*t.GetEntry(1)).title, "Lastübernahmen");
        InsertImportedValue(t, value("P1\\B", 2));  // the second does not
        // The second value finds an imported row already there and goes directly below it.
        EXPECT_EQ(types(t), (std::vector<int>{V::kVariable, V::kHeader, V::kImpVal, V::kImpVal}));
    }
    {
        SCOPED_TRACE("a table that begins with a heading");
        CVarDef t;
        fill(t, {{V::kHeader}, {V::kVariable, "a", "1"}});
        InsertImportedValue(t, value("P1\\A", 1));
        // A heading in the first row is enough to prevent another one, even with a variable in
        // between.
        EXPECT_EQ(types(t), (std::vector<int>{V::kHeader, V::kVariable, V::kImpVal}));
    }
    {
        SCOPED_TRACE("rows of the same path, in any letter case, take the value");
        CVarDef t;
        fill(t, {{V::kImpVal, "P1\\Lasten\\A", "1"}, {V::kVariable, "a", "1"}, {V::kImpVal, "p1\\LASTEN\\a", "1"}});
        // Updates both matching rows and adds none: the variable between them does not end the
        // search, and the comparison ignores letter case.
        InsertImportedValue(t, value("P1\\Lasten\\A", 7));
        EXPECT_EQ(types(t), (std::vector<int>{V::kImpVal, V::kVariable, V::kImpVal}));
        EXPECT_EQ(shownValue(t.GetEntry(0)), 7);
        EXPECT_EQ(shownValue(t.GetEntry(2)), 7);
        // The row takes the whole value, including the spelling of its path, and not just the
        // number.
        EXPECT_EQ(static_cast<const V::CVarDefImpVal&>(*t.GetEntry(2)).impVal.varPath, "P1\\Lasten\\A");
    }
    {
        CVarDef t;
        fill(t, {{V::kImpVal, "P1\\A", "1"}});
        // Three blank values beforehand: the single result shows that the list is replaced and not
        // added to.
        std::vector<CImportData::ImpVal> out(3);
        t.GetImportedValues(out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].varPath, "P1\\A");
    }
}
