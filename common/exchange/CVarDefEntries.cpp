// The eight kinds of rows of the variable table and their "entry" attributes.
#include <vector>

#include "exchange/CVarDef.h"
#include "system/UserDialogue.h"

namespace {

// Clearing first means that a length of zero or less leaves an empty buffer, not the bytes of an
// earlier read. Otherwise the vector is sized before the second call, because that call fills the
// memory in place.
void readBytes(QVDOMHANDLE element, std::vector<unsigned char>& bytes) {
    bytes.clear();
    const long length = QVDOM_GetBinDataLength(element, "fileBuffer");
    if (length <= 0) return;
    bytes.assign(static_cast<std::size_t>(length), 0);
    QVDOM_GetBinData(element, "fileBuffer", bytes.data());
}

void writeBytes(QVDOMHANDLE element, const std::vector<unsigned char>& bytes) {
    QVDOM_SetBinData(element, "fileBuffer", static_cast<long>(bytes.size()), bytes.data(), 1);
}

// The number keeps the parser it was attached to: the table's chain decides it.
void readNumber(QVDOMHANDLE element, const char* name, CDouble& number) {
    // The assignment can bring in the parser pointer of the freshly read number. It is therefore
    // saved before and put back after, so that loading a row does not detach its number from the
    // chain the table has set.
    CQVIParser* const parser = number.m_parser;
    number = DomGetCDouble(element, name);
    number.m_parser = parser;
}

template <class Kind>
const Kind* sameKind(const CVarDef::CVarDefEntry& self, const CVarDef::CVarDefEntry& other) {
    // The type tag decides whether the cast is valid, so an entry's type must match its class.
    // Another kind gives null, and the CopyFrom methods below then leave their target unchanged
    // without reporting it.
    return other.type == self.type ? static_cast<const Kind*>(&other) : nullptr;
}

}  // namespace

CVarDef::CVarDefEntry::~CVarDefEntry() = default;

// The base copies nothing, and the overrides below do not add its fields. Format, text height and
// digits of the target therefore stay as they were, and a caller that wants them has to transfer
// them itself.
void CVarDef::CVarDefEntry::CopyFrom(const CVarDefEntry&) {}

void CVarDef::CVarDefEntry::ReadData(QVDOMHANDLE element) {
    // A mismatch is only reported. Reading goes on and type is not overwritten, so the caller must
    // already have created the class that fits the element.
    if (QVDOM_GetInt(element, "type") != type) ScreenDialogue().Tell("Wrong class type in CVarDefEntry::ReadData");
    format = QVDOM_GetInt32(element, "format");
    textHeight = QVDOM_GetInt32(element, "textHeight");
    // The number of digits becomes the precision in the RTF output: with 2, a value of 3.14159 is
    // printed as 3.14.
    digits = QVDOM_GetInt32WithDefault(element, "digits", 2, 1);
}

// Writes the type that ReadData compares. The attribute names must stay the same in both methods,
// or stored tables lose the field.
void CVarDef::CVarDefEntry::WriteData(QVDOMHANDLE element) {
    QVDOM_SetInt(element, "type", type);
    QVDOM_SetInt(element, "format", format);
    QVDOM_SetInt(element, "textHeight", textHeight);
    QVDOM_SetInt(element, "digits", digits);
}

std::string CVarDef::CVarDefEntry::GetImportError() const { return {}; }

void CVarDef::CVarDefVariable::CopyFrom(const CVarDefEntry& other) {
    if (const auto* o = sameKind<CVarDefVariable>(*this, other)) {
        desc = o->desc;
        varName = o->varName;
        // As in readNumber, the target's number keeps its own parser. A row copied from another
        // table must not end up calculating against the source table's chain.
        CQVIParser* const chain = val.m_parser;
        val = o->val;
        val.m_parser = chain;
        unit = o->unit;
        bExported = o->bExported;
    }
}

void CVarDef::CVarDefVariable::ReadData(QVDOMHANDLE element) {
    // The base part comes first in each ReadData and WriteData, so the type check precedes the
    // fields of the kind.
    CVarDefEntry::ReadData(element);
    desc = QVDOM_GetString(element, "desc");
    varName = QVDOM_GetString(element, "varName");
    readNumber(element, "val", val);
    unit = QVDOM_GetString(element, "unit");
    bExported = QVDOM_GetInt32(element, "bExported");
}

void CVarDef::CVarDefVariable::WriteData(QVDOMHANDLE element) {
    CVarDefEntry::WriteData(element);
    QVDOM_SetString(element, "desc", desc);
    QVDOM_SetString(element, "varName", varName);
    // The number is written from val itself, not from its calculated double, and readNumber is the
    // counterpart on loading.
    DomSetCDouble(element, "val", &val);
    QVDOM_SetString(element, "unit", unit);
    QVDOM_SetInt(element, "bExported", bExported);
}

void CVarDef::CVarDefHeader::CopyFrom(const CVarDefEntry& other) {
    if (const auto* o = sameKind<CVarDefHeader>(*this, other)) title = o->title;
}

void CVarDef::CVarDefHeader::ReadData(QVDOMHANDLE element) {
    CVarDefEntry::ReadData(element);
    title = QVDOM_GetString(element, "title");
}

void CVarDef::CVarDefHeader::WriteData(QVDOMHANDLE element) {
    CVarDefEntry::WriteData(element);
    QVDOM_SetString(element, "title", title);
}

// A formula is handled like a variable but has neither a name nor an export flag, so only
// description, number and unit travel. The parser is again kept from the target.
void CVarDef::CVarDefFormula::CopyFrom(const CVarDefEntry& other) {
    if (const auto* o = sameKind<CVarDefFormula>(*this, other)) {
        desc = o->desc;
        CQVIParser* const chain = val.m_parser;
        val = o->val;
        val.m_parser = chain;
        unit = o->unit;
    }
}

void CVarDef::CVarDefFormula::ReadData(QVDOMHANDLE element) {
    CVarDefEntry::ReadData(element);
    desc = QVDOM_GetString(element, "desc");
    readNumber(element, "val", val);
    unit = QVDOM_GetString(element, "unit");
}

void CVarDef::CVarDefFormula::WriteData(QVDOMHANDLE element) {
    CVarDefEntry::WriteData(element);
    QVDOM_SetString(element, "desc", desc);
    DomSetCDouble(element, "val", &val);
    QVDOM_SetString(element, "unit", unit);
}

void CVarDef::CVarDefText::CopyFrom(const CVarDefEntry& other) {
    if (const auto* o = sameKind<CVarDefText>(*this, other)) text = o->text;
}

void CVarDef::CVarDefText::ReadData(QVDOMHANDLE element) {
    CVarDefEntry::ReadData(element);
    text = QVDOM_GetString(element, "text");
}

void CVarDef::CVarDefText::WriteData(QVDOMHANDLE element) {
    CVarDefEntry::WriteData(element);
    QVDOM_SetString(element, "text", text);
}

// The vector assignment duplicates the picture bytes, so the two rows can change independently.
// The file name goes along because the report takes the extension of its temporary picture file
// from it.
void CVarDef::CVarDefPicture::CopyFrom(const CVarDefEntry& other) {
    if (const auto* o = sameKind<CVarDefPicture>(*this, other)) {
        fileName = o->fileName;
        fileBuffer = o->fileBuffer;
        dWidth = o->dWidth;
        dHeight = o->dHeight;
    }
}

void CVarDef::CVarDefPicture::ReadData(QVDOMHANDLE element) {
    CVarDefEntry::ReadData(element);
    // The bytes are stored in the element itself; fileName is not opened here.
    readBytes(element, fileBuffer);
    fileName = QVDOM_GetString(element, "fileName");
    dWidth = QVDOM_GetDouble(element, "dWidth");
    dHeight = QVDOM_GetDouble(element, "dHeight");
}

void CVarDef::CVarDefPicture::WriteData(QVDOMHANDLE element) {
    CVarDefEntry::WriteData(element);
    writeBytes(element, fileBuffer);
    QVDOM_SetString(element, "fileName", fileName);
    QVDOM_SetDouble(element, "dWidth", dWidth);
    QVDOM_SetDouble(element, "dHeight", dHeight);
}

// A sketch carries no file name. The report relies on this kind holding EMF data and supplies the
// extension itself.
void CVarDef::CVarDefSkizze::CopyFrom(const CVarDefEntry& other) {
    if (const auto* o = sameKind<CVarDefSkizze>(*this, other)) {
        fileBuffer = o->fileBuffer;
        dWidth = o->dWidth;
        dHeight = o->dHeight;
    }
}

void CVarDef::CVarDefSkizze::ReadData(QVDOMHANDLE element) {
    CVarDefEntry::ReadData(element);
    readBytes(element, fileBuffer);
    dWidth = QVDOM_GetDouble(element, "dWidth");
    dHeight = QVDOM_GetDouble(element, "dHeight");
}

void CVarDef::CVarDefSkizze::WriteData(QVDOMHANDLE element) {
    CVarDefEntry::WriteData(element);
    writeBytes(element, fileBuffer);
    QVDOM_SetDouble(element, "dWidth", dWidth);
    QVDOM_SetDouble(element, "dHeight", dHeight);
}

void CVarDef::CVarDefImpVal::CopyFrom(const CVarDefEntry& other) {
    if (const auto* o = sameKind<CVarDefImpVal>(*this, other)) impVal = o->impVal;
}

void CVarDef::CVarDefImpVal::ReadData(QVDOMHANDLE element) {
    CVarDefEntry::ReadData(element);
    // The imported value reads from the same element as the row, so its attribute names must not
    // collide with type, format, textHeight or digits. Resolve comes last because it needs the
    // fields just read.
    impVal.ReadData(element);
    impVal.Resolve();
}

void CVarDef::CVarDefImpVal::WriteData(QVDOMHANDLE element) {
    CVarDefEntry::WriteData(element);
    impVal.WriteData(element);
}

// The sum itself is left out: the target keeps its own val, while description, name, unit and
// export flag are taken over.
void CVarDef::CVarDefTableSum::CopyFrom(const CVarDefEntry& other) {
    if (const auto* o = sameKind<CVarDefTableSum>(*this, other)) {
        desc = o->desc;
        varName = o->varName;
        unit = o->unit;
        bExported = o->bExported;
    }
}

void CVarDef::CVarDefTableSum::ReadData(QVDOMHANDLE element) {
    CVarDefEntry::ReadData(element);
    desc = QVDOM_GetString(element, "desc");
    varName = QVDOM_GetString(element, "varName");
    unit = QVDOM_GetString(element, "unit");
    // Unlike in variables and formulas, val is a plain double here, so there is no parser to
    // preserve.
    val = QVDOM_GetDouble(element, "val");
    bExported = QVDOM_GetInt32(element, "bExported");
}

void CVarDef::CVarDefTableSum::WriteData(QVDOMHANDLE element) {
    CVarDefEntry::WriteData(element);
    QVDOM_SetString(element, "desc", desc);
    QVDOM_SetString(element, "varName", varName);
    QVDOM_SetString(element, "unit", unit);
    QVDOM_SetDouble(element, "val", val);
    QVDOM_SetInt(element, "bExported", bExported);
}
