#pragma once
// The variable table of a position: named values that may hold formulas,
// headings, calculation lines, texts, pictures, sketches, values taken over
// from other positions and table sums. It feeds the position's formulas,
// offers values to other positions ("exports") and is printed in the report.
#include <memory>
#include <string>
#include <vector>

#include "exchange/CImportData.h"
#include "helpers/CDouble.h"
#include "helpers/CQVIParser.h"
#include "qvdom/qvdom.h"
#include "winsys/windef.h"

class CuVEXSubData;

class CVarDef {
public:
    // Entry kinds, as stored in "type".
    static constexpr int kVariable = 0;
    static constexpr int kHeader = 1;
    static constexpr int kFormula = 2;
    static constexpr int kText = 3;
    static constexpr int kPicture = 4;
    static constexpr int kSkizze = 5;
    static constexpr int kImpVal = 6;
    static constexpr int kTableSum = 7;

    // Bits of an entry's text format.
    static constexpr int kBold = 1;
    static constexpr int kItalic = 2;
    static constexpr int kUnderlined = 4;
    static constexpr int kCentred = 8;
    static constexpr int kRight = 16;
    static constexpr int kJustified = 32;

    // One row of the table.
    class CVarDefEntry {
    public:
        explicit CVarDefEntry(int entryType) : type(entryType) {}
        virtual ~CVarDefEntry();
        CVarDefEntry(const CVarDefEntry&) = delete;
        CVarDefEntry& operator=(const CVarDefEntry&) = delete;

        // Copies the kind's own fields from an entry of the same kind; never
        // format, digits or text height. Another kind: nothing happens.
        virtual void CopyFrom(const CVarDefEntry& other);
        // The attributes of an "entry" element.
        virtual void ReadData(QVDOMHANDLE element);
        virtual void WriteData(QVDOMHANDLE element);
        // The message of the last failed reading of an imported value; empty
        // for every other kind.
        virtual std::string GetImportError() const;

        int type;
        int format = 0;      // bits kBold ... kJustified of the first printed column
        int digits = 2;      // decimals of the printed value
        int textHeight = 0;  // points; 0 the standard size
    };

    class CVarDefVariable : public CVarDefEntry {
    public:
        CVarDefVariable() : CVarDefEntry(kVariable) {}
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(QVDOMHANDLE element) override;
        void WriteData(QVDOMHANDLE element) override;
        std::string desc;
        std::string varName;
        std::string unit;
        CDouble val;
        CQVIParser parser;  // defines varName for the rows below
        int bExported = 0;
    };

    class CVarDefHeader : public CVarDefEntry {
    public:
        CVarDefHeader() : CVarDefEntry(kHeader) {}
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(QVDOMHANDLE element) override;
        void WriteData(QVDOMHANDLE element) override;
        std::string title;
    };

    // A calculation line: a formula without a name that shows its result.
    class CVarDefFormula : public CVarDefEntry {
    public:
        CVarDefFormula() : CVarDefEntry(kFormula) {}
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(QVDOMHANDLE element) override;
        void WriteData(QVDOMHANDLE element) override;
        std::string desc;
        std::string unit;
        CDouble val;
    };

    class CVarDefText : public CVarDefEntry {
    public:
        CVarDefText() : CVarDefEntry(kText) {}
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(QVDOMHANDLE element) override;
        void WriteData(QVDOMHANDLE element) override;
        std::string text;
    };

    // A picture file kept with the position; its name's extension tells the kind.
    class CVarDefPicture : public CVarDefEntry {
    public:
        CVarDefPicture() : CVarDefEntry(kPicture) {}
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(QVDOMHANDLE element) override;
        void WriteData(QVDOMHANDLE element) override;
        void FreeData() { fileBuffer.clear(); }
        std::string fileName;  // without folder
        std::vector<unsigned char> fileBuffer;
        double dWidth = 0;   // cm
        double dHeight = 0;  // cm
    };

    // A sketch: an enhanced metafile made by the sketch program.
    class CVarDefSkizze : public CVarDefEntry {
    public:
        CVarDefSkizze() : CVarDefEntry(kSkizze) {}
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(QVDOMHANDLE element) override;
        void WriteData(QVDOMHANDLE element) override;
        void FreeData() { fileBuffer.clear(); }
        std::vector<unsigned char> fileBuffer;
        double dWidth = 0;   // cm
        double dHeight = 0;  // cm
    };

    class CVarDefImpVal : public CVarDefEntry {
    public:
        CVarDefImpVal() : CVarDefEntry(kImpVal) {}
        void CopyFrom(const CVarDefEntry& other) override;
        // Reads the record, then resolves it from its source at once.
        void ReadData(QVDOMHANDLE element) override;
        void WriteData(QVDOMHANDLE element) override;
        std::string GetImportError() const override { return impVal.message; }
        CImportData::ImpVal impVal;
    };

    // The sum of the variables, calculation lines and imported values since
    // the last heading, text, picture or sketch.
    class CVarDefTableSum : public CVarDefEntry {
    public:
        CVarDefTableSum() : CVarDefEntry(kTableSum) {}
        void CopyFrom(const CVarDefEntry& other) override;
        void ReadData(QVDOMHANDLE element) override;
        void WriteData(QVDOMHANDLE element) override;
        std::string desc;
        std::string varName;
        std::string unit;
        int bExported = 0;
        double val = 0;  // set by Recalculate
        CQVIParser parser;
    };

    CVarDef();
    virtual ~CVarDef();
    CVarDef(const CVarDef&) = delete;
    CVarDef& operator=(const CVarDef&) = delete;

    // A default entry of the kind; null for a number outside 0..7.
    static std::unique_ptr<CVarDefEntry> CreateEntry(int type);

    // Number of slots, empty ones included.
    int GetCount() const { return m_count; }
    // The entry in the slot; null for an empty slot or one outside the table.
    CVarDefEntry* GetEntry(int index) const;
    // n slots: new slots are empty, entries of dropped slots are deleted.
    void SetCount(int n);
    // Gives the slot a new default entry of the kind (an empty slot for a
    // kind outside 0..7); nothing when the slot is outside or already holds
    // that kind.
    void SetEntryType(int index, int type);
    // Appends a slot holding the entry.
    void Append(std::unique_ptr<CVarDefEntry> entry);
    // Removes the slot; the slots below it move up by one.
    void RemoveAt(int index);
    // Puts a slot holding the entry (null: an empty slot) at the index
    // (0 .. count); the slots from there on move down by one.
    void InsertAt(int index, std::unique_ptr<CVarDefEntry> entry);
    // Moves the slot's content to the index; the slots between move up or
    // down by one. Nothing for an index outside the table.
    void MoveEntry(int from, int to);
    // Calls visit(index, entry) for every slot that holds an entry, in order.
    template <class Visit>
    void ForEachEntry(Visit&& visit) const {
        for (const Slot& s : m_entries) visit(s.index, *s.entry);
    }
    // Deletes every entry and clears bPageBreak and bImpValWarningShown.
    void RemoveAll();

    // The "vardef" child of the element (the position's "input").
    void ReadData(QVDOMHANDLE element);
    void WriteData(QVDOMHANDLE element);
    // Puts every exported variable and table sum as a "value" directly below
    // the element ("exports"), with the value of the last evaluation.
    void WriteExports(QVDOMHANDLE element);

    // Rebuilds the chain of parsers, evaluates the rows, computes the sums.
    void Recalculate();
    // After Recalculate: every variable and table sum (only the exported ones
    // when onlyExported is set) and every imported value, in table order.
    void GetVariables(std::vector<std::string>& names, std::vector<std::string>& descriptions,
                      std::vector<std::string>& units, std::vector<double>& values, BOOL onlyExported);

    // Copies of the imported-value records in table order.
    void GetImportedValues(std::vector<CImportData::ImpVal>& out) const;
    // Reads every imported value again; once per table (until RemoveAll)
    // lists those that failed in dialog 562 and removes the rows the
    // engineer drops; recalculates.
    void RefreshImportedValues();

    // The table as an RTF file: the report form, or with pageForm the form
    // the calculation-document editor takes over.
    void WriteRtf(const std::string& fileName, BOOL pageForm);
    // Puts the RTF control words of the format bits and the text height in
    // front of the text.
    static void ApplyFormat(std::string& text, int format, int textHeight);
    // Replaces the calculation document's text by the page form of the table.
    void CopyToRichText(CuVEXSubData& document);

    // The position document whose file the temporary RTF file of
    // CopyToRichText lies next to (the owner's handle, read when used).
    void SetPositionDocument(const QVDOMHANDLE* doc) { m_positionDoc = doc; }
    void SetUVexData(CuVEXSubData* data) { m_uVEXData = data; }
    CuVEXSubData* GetUVexData() const { return m_uVEXData; }

    int bPageBreak = 0;           // the printed table ends with a page break
    int bImpValWarningShown = 0;  // dialog 562 was shown for this table
    CQVIParser parser;            // holds the imported values; parent g_GlobalParser

private:
    struct Slot {
        int index;
        std::unique_ptr<CVarDefEntry> entry;
    };
    // Slots that hold an entry, by ascending index; the others are empty.
    std::vector<Slot> m_entries;
    int m_count = 0;
    const QVDOMHANDLE* m_positionDoc = nullptr;
    CuVEXSubData* m_uVEXData = nullptr;

    // Puts the entry into the slot (null empties it); the caller relinks.
    void setEntry(int index, std::unique_ptr<CVarDefEntry> entry);
    void deleteEntries();
    // Points every formula and named row at its place in the chain, so that
    // no row keeps a parser of a deleted one.
    void relinkParsers();
    void readVersion0(QVDOMHANDLE vardef, std::vector<std::string>& problems);
    void readVersion1(QVDOMHANDLE vardef, std::vector<std::string>& problems);
    void writeReport();
    void writePage();
};

// The name under which an imported value is defined in formulas: its path up
// to the last backslash followed by its variable name ("P1\Lasten\q").
std::string ImportedVariableName(const CImportData::ImpVal& value);

// Puts an imported value into the table: rows of the same path (case-blind)
// take it; otherwise it is appended, under a heading "Lastübernahmen" when it
// is the first imported value of a table that does not begin with a heading.
void InsertImportedValue(CVarDef& table, const CImportData::ImpVal& value);
