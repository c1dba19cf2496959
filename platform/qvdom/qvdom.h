#pragma once
// QVDOM: tree documents of named elements with named attributes and ordered
// children, kept as XML files. Documents, elements and attributes are integer
// handles from one table; 0 means none and is accepted by every call.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define QVDOM_API __attribute__((visibility("default")))

using QVDOMHANDLE = std::int64_t;  // document, element or attribute; 0 = none

// Documents
QVDOM_API QVDOMHANDLE QVDOM_CreateDoc(std::string_view fileName);   // new document with an empty root
QVDOM_API QVDOMHANDLE QVDOM_OpenDoc(std::string_view path);         // 0 when unreadable or not a document
QVDOM_API int QVDOM_SaveDoc(QVDOMHANDLE doc);                       // 1 when written to its own file
QVDOM_API int QVDOM_SaveDocAs(QVDOMHANDLE doc, std::string_view path);  // writes and adopts the path
QVDOM_API void QVDOM_CloseDoc(QVDOMHANDLE doc);                     // frees without saving

// A save writes a temporary file beside the document's file and renames it
// over the file only when all of it reached the disk: a failed save leaves the
// old file exactly as it was. A symbolic link is followed to its file, whose
// mode and owner are kept; a write-protected file is refused. Only regular
// files are opened (a named pipe or a device gives 0). A file in ISO-8859-1
// or Windows-1252 (as its declaration says, or without one when its bytes are
// no UTF-8 at all) is read into UTF-8 and saved back in its encoding, its
// declaration as it was; a file is never written in bytes that are not the
// encoding it declares (a text set with bytes that are no UTF-8 is taken as
// the Windows-1252 characters of those bytes). The file's comments are
// saved back where they stood: before the top element, among the children
// of an element, after the top element; those of an element that is
// removed stay where it stood (an element written anew is added at the end).
// A document is read whole or not at all. QVDOM_OpenDoc gives 0, and
// QVDOM_GetLastOpenFailure says why, for a file larger than
// QVDOM_MAX_FILE_SIZE (known before a byte of it is read), XML that is not
// well formed, an element that names an attribute twice (one value would be
// lost), bytes that are not the encoding the file declares (UTF-8 where it
// declares none; a file without declaration whose bytes are no UTF-8 at all
// is the Windows-1252 of older programs, one that mixes UTF-8 with other
// bytes is refused), and a character reference to no character (&#0;, a
// surrogate such as &#xD800;, one beyond U+10FFFF) or a NUL byte.
constexpr unsigned long long QVDOM_MAX_FILE_SIZE = 64ull << 20;
enum class QVDOM_OpenError {
    None,            // the last open gave a document
    Unreadable,      // missing, or the file cannot be read
    NotAFile,        // a folder, a named pipe or a device
    TooLarge,        // larger than QVDOM_MAX_FILE_SIZE; not read
    NotXml,          // no well-formed XML
    NotADocument,    // XML, but not one top element "root"
    AttributeTwice,  // an element names an attribute twice (detail: the attribute)
    NotItsEncoding,  // bytes that are not its encoding (detail: the encoding)
    BadCharacter,    // a reference to no character, or a NUL byte (detail: the reference)
    WideEncoding,    // UTF-16 or UTF-32, which no document is written in (detail: the encoding)
};
struct QVDOM_OpenFailure {
    QVDOM_OpenError error = QVDOM_OpenError::None;
    long line = 0;        // the line of the damage, counted from 1; 0 when it is not one line
    std::string detail;   // what the error names
    std::string element;  // AttributeTwice: the element's name
};
// Why the last QVDOM_OpenDoc of this process gave 0; error None after one that opened.
QVDOM_API QVDOM_OpenFailure QVDOM_GetLastOpenFailure();

constexpr int QVDOM_SAVE_OK = 0;
constexpr int QVDOM_SAVE_READONLY = 1;             // the file is write-protected
constexpr int QVDOM_SAVE_NOT_A_FILE = 2;           // the path names a folder or device
constexpr int QVDOM_SAVE_NO_FOLDER = 3;            // the file's folder does not exist
constexpr int QVDOM_SAVE_FOLDER_NOT_WRITABLE = 4;  // no file can be created in the folder
constexpr int QVDOM_SAVE_DISK_FULL = 5;            // no room for the content
constexpr int QVDOM_SAVE_FAILED = 6;               // any other failure
// Another program changed the document's file since it was read (or last
// saved): a save of the document never replaces that without a word.
constexpr int QVDOM_SAVE_CHANGED_MEANWHILE = 7;
// Why the last save (or save as) of this process failed; QVDOM_SAVE_OK after
// one that succeeded. The file it meant: the target of a link, else the path.
QVDOM_API int QVDOM_GetLastSaveError();
QVDOM_API std::string QVDOM_GetLastSaveFile();
QVDOM_API QVDOMHANDLE QVDOM_GetRootElement(QVDOMHANDLE doc);
QVDOM_API QVDOMHANDLE QVDOM_GetDocument(QVDOMHANDLE element);
QVDOM_API std::string QVDOM_GetCompleteFileName(QVDOMHANDLE doc);   // absolute path; empty for none
// The document named by another file without anything written or read. A
// save guards only the file the document was read from or last written to:
// named back, it is guarded again; named otherwise, it writes as a save as does.
QVDOM_API void QVDOM_RenameDoc(QVDOMHANDLE doc, std::string_view path);

// Elements
QVDOM_API QVDOMHANDLE QVDOM_AddChildElement(QVDOMHANDLE parent, std::string_view name);  // 0 for an unusable name
QVDOM_API QVDOMHANDLE QVDOM_FindFirstChild(QVDOMHANDLE parent, std::string_view name);
QVDOM_API QVDOMHANDLE QVDOM_FindNextChild(QVDOMHANDLE previous, std::string_view name);
QVDOM_API QVDOMHANDLE QVDOM_FindFirstChildWithAttr(QVDOMHANDLE parent, std::string_view attr, std::string_view text);
QVDOM_API QVDOMHANDLE QVDOM_FindNextChildWithAttr(QVDOMHANDLE previous, std::string_view attr, std::string_view text);
QVDOM_API QVDOMHANDLE QVDOM_GetFirstChild(QVDOMHANDLE element);
QVDOM_API QVDOMHANDLE QVDOM_GetNextChild(QVDOMHANDLE element);
QVDOM_API QVDOMHANDLE QVDOM_GetParentElement(QVDOMHANDLE element);
QVDOM_API std::string QVDOM_GetElementName(QVDOMHANDLE element);
QVDOM_API void QVDOM_DeleteElement(QVDOMHANDLE element);
QVDOM_API void QVDOM_DeleteAllElements(QVDOMHANDLE parent, std::string_view name);
// Replaces the target's attributes and children by copies of the source's; the
// target keeps its name. Works across documents; 0 when either is missing or
// the target lies inside the source.
QVDOM_API int QVDOM_CloneElementTree(QVDOMHANDLE source, QVDOMHANDLE target);
// The text with every character a name cannot hold replaced by "_" and a
// "_" in front of a level that cannot start a name; backslashes stay, so a
// path keeps its levels ("Lasten\1. Feld" gives "Lasten\_1._Feld").
QVDOM_API std::string QVDOM_MakeValidElementName(std::string_view text);

// Attributes
QVDOM_API long QVDOM_GetInt(QVDOMHANDLE element, std::string_view name);
QVDOM_API double QVDOM_GetDouble(QVDOMHANDLE element, std::string_view name);
QVDOM_API std::string QVDOM_GetString(QVDOMHANDLE element, std::string_view name);
// An integer that must fit an int (counts, indices, switches): a whole number
// beyond an int reads as 0 and is noted as a number fault.
QVDOM_API int QVDOM_GetInt32(QVDOMHANDLE element, std::string_view name);
QVDOM_API int QVDOM_GetInt32WithDefault(QVDOMHANDLE element, std::string_view name, int def, int flag = 1);
QVDOM_API long QVDOM_GetIntWithDefault(QVDOMHANDLE element, std::string_view name, long def, int flag = 1);
QVDOM_API double QVDOM_GetDoubleWithDefault(QVDOMHANDLE element, std::string_view name, double def, int flag = 1);
QVDOM_API double QVDOM_GetDoubleUnderNode(QVDOMHANDLE element, std::string_view child, std::string_view name);
QVDOM_API int QVDOM_HasAttr(QVDOMHANDLE element, std::string_view name);
QVDOM_API void QVDOM_SetInt(QVDOMHANDLE element, std::string_view name, long value);
QVDOM_API void QVDOM_SetDouble(QVDOMHANDLE element, std::string_view name, double value);
QVDOM_API void QVDOM_SetString(QVDOMHANDLE element, std::string_view name, std::string_view value);
QVDOM_API void QVDOM_DeleteAttr(QVDOMHANDLE element, std::string_view name);

// Number texts. A number attribute is read whole or not at all: blanks around
// it are allowed, a decimal comma stands for the point ("2,5" is 2.5), an
// empty text is 0; any other text ("5abc", "1.#INF", "inf", "0x10") is no
// number. Such a text reads as 0 and is noted against the document where it
// was read; the calculation asks for the notes before it runs, so that no
// value is calculated or saved from a number half read. An integer is read
// whole as well: a number with a fraction ("4.9", "2,5") read as an integer
// reads as its whole part and is noted, as is one beyond an int where an int
// is read. Bytes stored as base64 are read past white space (line breaks of
// an editor); any other damage reads as no bytes and is noted.
QVDOM_API bool QVDOM_ParseNumber(std::string_view text, double& out);
enum class QVDOM_FaultKind {
    NotANumber,  // no number at all
    BeyondInt,   // a whole number read as an int that does not fit one
    NotWhole,    // a number with a fraction read as an integer
    NotBase64,   // bytes whose base64 text is damaged
};
struct QVDOM_NumberFault {
    QVDOMHANDLE element;
    std::string elementPath;  // element names below the root joined by "\"
    std::string attribute;
    std::string text;
    QVDOM_FaultKind kind;
};
// The texts read from the document that were not what they were read as
// (numbers, integers, bytes) and still stand as they were read (a text
// written anew since is forgotten).
QVDOM_API std::vector<QVDOM_NumberFault> QVDOM_GetNumberFaults(QVDOMHANDLE doc);

// Paths are element names below the root joined by "\".
QVDOM_API long QVDOM_GetIntByPath(QVDOMHANDLE doc, std::string_view path, std::string_view name, long def);
QVDOM_API void QVDOM_SetIntByPath(QVDOMHANDLE doc, std::string_view path, std::string_view name, long value);
QVDOM_API double QVDOM_GetDoubleByPath(QVDOMHANDLE doc, std::string_view path, std::string_view name, double def);

// Attribute walk in stored order; 0 after the last.
QVDOM_API QVDOMHANDLE QVDOM_GetFirstAttrHandle(QVDOMHANDLE element);
QVDOM_API QVDOMHANDLE QVDOM_GetNextAttrHandle(QVDOMHANDLE attr);
QVDOM_API std::string QVDOM_GetAttrNameByHandle(QVDOMHANDLE attr);
QVDOM_API long QVDOM_GetIntByHandle(QVDOMHANDLE attr);
QVDOM_API std::string QVDOM_GetStringByHandle(QVDOMHANDLE attr);
// 1 when the attribute was last written as a number (QVDOM_SetInt,
// QVDOM_SetDouble) in this process; 0 for a text, bytes, or a value read
// from a file and not written since.
QVDOM_API int QVDOM_IsNumberAttr(QVDOMHANDLE attr);
// Copies the attribute's bytes into the buffer (none with a null buffer);
// returns the byte count, 0 when missing.
QVDOM_API long QVDOM_GetBinDataByHandle(QVDOMHANDLE attr, void* buffer);

// Binary attributes (stored base64 in the file).
QVDOM_API void QVDOM_SetBinData(QVDOMHANDLE element, std::string_view name, long length, const void* data, int flag = 1);
QVDOM_API long QVDOM_GetBinDataLength(QVDOMHANDLE element, std::string_view name);
// Copies the bytes into a buffer the caller sized with QVDOM_GetBinDataLength;
// returns the byte count.
QVDOM_API long QVDOM_GetBinData(QVDOMHANDLE element, std::string_view name, void* buffer);
QVDOM_API std::vector<unsigned char> QVDOM_GetBinDataVector(QVDOMHANDLE element, std::string_view name);
QVDOM_API int QVDOM_StoreFileInAttr(QVDOMHANDLE element, std::string_view name, std::string_view path, int flag = 1);
QVDOM_API int QVDOM_LoadFileFromAttr(QVDOMHANDLE element, std::string_view name, std::string_view path);

// 16-byte digests: equal content gives equal bytes. 1 on success.
QVDOM_API int QVDOM_GetFingerPrint(QVDOMHANDLE element, unsigned char digest[16]);
QVDOM_API int QVDOM_GetFingerPrintOfFile(std::string_view path, unsigned char digest[16]);

// For tests and diagnostics: number of documents currently open.
QVDOM_API int QVDOM_OpenDocumentCount();
// The document as the file would hold it: its declaration, in its encoding.
QVDOM_API std::string QVDOM_ToXml(QVDOMHANDLE doc);
