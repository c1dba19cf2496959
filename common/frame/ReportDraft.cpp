/*
 * Carries a calculation's report from a private draft to its final name. The draft is written
 * first, InsertStoredVariableTable can add a table by way of the same work folder, and PutInPlace
 * then replaces the output document in one step. The WhyNotWritable checks only look at the file,
 * so they can run before the calculation starts. A ReportSnapshot has to exist before anything is
 * replaced or removed, or it has nothing to put back. The no-room answers concern the thread's
 * last file written anew, so ask them before the next such write.
 */
#include "frame/ReportDraft.h"

#include <sys/stat.h>
#include <unistd.h>


#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "draw/FileAnew.h"
#include "frame/ModuleText.h"
#include "frame/OutputDocument.h"
#include "system/FormatText.h"
#include "winsys/paths.h"
#include "winsys/savefile.h"

namespace fs = std::filesystem;

namespace {

// The bytes of a regular file; false for anything else or a file that cannot be read.
bool readRegularFile(const std::string& native, std::string& bytes) {
    // Every outcome other than Read becomes false, so callers use bytes only after true.
    return win::ReadRegularFile(native, bytes) == win::ReadResult::Read;
}

}  // namespace

// Members are initialised in the order the header declares them: m_path and m_unflushed ask m_work
// for its folder, so m_work must stay declared before both. Without a work folder both get an
// empty string, and IsValid() reports it.
ReportDraft::ReportDraft(QVDOMHANDLE doc)
    : m_target(GetOutputDocumentName(QVDOM_GetCompleteFileName(doc))),
      m_path(m_work.IsValid() ? m_work.File("ausgabe.rtf") : std::string()),
      m_unflushed(m_work.IsValid() ? win::ToNativePath(m_work.Path()) : std::string()) {}

// Reads the whole draft into memory first, so a draft that cannot be read returns false before the
// output document is touched. The writer must have finished the file by then, since only the bytes
// on hand now are taken.
bool ReportDraft::PutInPlace() const {
    if (!IsValid()) return false;
    std::string bytes;
    if (!readRegularFile(m_path, bytes)) return false;
    // Written anew beside the output document and renamed over its name: a
    // symbolic link of that name is replaced, never written through, and a
    // write-protected report, a folder or a pipe of that name stays.
    return draw::WriteFileAnew(win::ToNativePath(m_target), bytes);
}

bool LastWriteFoundNoRoom() { return draw::LastFileAnewFoundNoRoom(); }

// Empty also when the write failed for another reason, so a caller needs a message of its own for
// that case.
std::string ReportNoRoomMessage(const std::string& outputFile) {
    if (!draw::LastFileAnewFoundNoRoom()) return {};
    return TranslateFormat(CommonTexts("BaseData"),
                           "Auf dem Datenträger ist kein Platz für das Ausgabedokument %s.\n"
                           "Es wurde nicht geschrieben; das bisherige ist erhalten.",
                           outputFile);
}

namespace {

// The texts of a file a calculation writes anew whole (draw::FileAnew).
struct ReplacedFile {
    // Each text is a format with one %s for the file name. The callers fill the three by position
    // and all have the same type, so a swapped order compiles and gives the wrong reason.
    const char* folder;
    const char* notAFile;
    const char* writeProtected;
};

// Why the file cannot be written anew under its name: a folder, a pipe or a
// device there, or a write-protected file; empty when there is none or it may
// be replaced (a symbolic link there is replaced itself).
std::string whyNotReplaceable(const std::string& file, const ReplacedFile& texts) {
    if (file.empty()) return {};
    const std::string native = win::ToNativePath(file);
    struct stat st;
    // lstat looks at the link itself, where stat would judge the file it points to. A failing
    // lstat counts as no obstacle here; the write itself then decides.
    if (::lstat(native.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return {};
    const TextPlace place = CommonTexts("BaseData");
    if (S_ISDIR(st.st_mode)) return TranslateFormat(place, texts.folder, file);
    if (!S_ISREG(st.st_mode)) return TranslateFormat(place, texts.notAFile, file);
    // Replacing a file by rename needs rights on the folder, not on the file, so its protection
    // has to be asked for here. Both tests count: mode 0444 has no write bit and is refused even
    // for root, whom access() would let through, while 0644 owned by someone else passes the bits
    // and fails access().
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(native.c_str(), W_OK) != 0)
        return TranslateFormat(place, texts.writeProtected, file);
    return {};
}

}  // namespace

std::string WhyReportNotWritable(const std::string& outputFile) {
    return whyNotReplaceable(outputFile, {"Das Ausgabedokument %s ist ein Ordner.",
                                          "Das Ausgabedokument %s ist keine gewöhnliche Datei.",
                                          "Das Ausgabedokument %s ist schreibgeschützt."});
}

std::string WhyPictureNotWritable(const std::string& pictureFile) {
    return whyNotReplaceable(pictureFile, {"Die Skizze %s für das Ausgabedokument ist ein Ordner.",
                                           "Die Skizze %s für das Ausgabedokument ist keine gewöhnliche Datei.",
                                           "Die Skizze %s für das Ausgabedokument ist schreibgeschützt."});
}

// Without a file name no watch is made, and Restore then does nothing.
ReportSnapshot::ReportSnapshot(std::string outputFile) {
    if (!outputFile.empty()) m_watch = std::make_unique<draw::ReplacementWatch>(win::ToNativePath(outputFile));
}

void ReportSnapshot::Restore() const {
    if (m_watch) m_watch->PutBack();
}

std::string PositionReportName(const std::string& file, const std::string& description) {
    // stem() drops only the last extension: "halle.2.xml" gives "halle.2".
    std::string name = file.empty() ? std::string() : fs::path(win::ToNativePath(file)).stem().string();
    if (!description.empty()) name += (name.empty() ? "" : " – ") + description;
    return name;
}

std::string PositionReportName(QVDOMHANDLE doc) {
    // Takes the first input even when there are several; without one the name is the file's alone.
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    return PositionReportName(QVDOM_GetCompleteFileName(doc), input ? QVDOM_GetString(input, "posDesc") : std::string());
}

// Puts a backslash before each of the three characters RTF reads as its own and copies all other
// bytes unchanged: a{b}\c becomes a\{b\}\\c. Apply it once only, as a second pass would escape the
// added backslashes too.
std::string ReportTypedText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

ReportHeader PositionReportHeader(QVDOMHANDLE doc, std::string_view title, std::string_view programIfNone) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    ReportHeader h;
    std::string program = QVDOM_GetString(root, "progname");
    if (program.empty()) program = programIfNone;
    // The zeros are added as characters because a "\0" literal would append nothing. The block
    // therefore holds zeros inside and must be handed on with its length or read up to the empty
    // entry, never as a plain C string.
    h.block = "Name=QV-" + program + '\0' + "Titel=" + std::string(title) + '\0' + "Version=" +
              FormatTextV("V %.2lf", QVDOM_GetDouble(root, "version")) + '\0';
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    // With two or more inputs neither free text nor start page is taken, though "@P=" below still
    // uses the first input's description.
    if (input && !QVDOM_FindNextChild(input, "input")) {
        h.block += "@T=" + ReportTypedText(QVDOM_GetString(input, "freeText")) + '\0';
        h.startPage = QVDOM_GetInt32WithDefault(input, "nPage", 1);
    }
    h.block += "@P=" + ReportTypedText(PositionReportName(doc)) + '\0';
    // Closes the block with a second zero in a row. No entry can look like this end, since each
    // begins with a fixed, non-empty key.
    h.block += '\0';
    return h;
}

bool InsertStoredVariableTable(CRtfOutput& out, QVDOMHANDLE doc, const ReportDraft& draft, const std::string& fileName) {
    const QVDOMHANDLE files = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "rtfFiles");
    if (QVDOM_GetBinDataLength(files, "vardef") <= 0) return true;
    const std::string table = draft.WorkFile(fileName);
    // A failed load skips the insertion. The work file is deleted right afterwards, so
    // InsertRtfFile must be done with it on return.
    const bool inserted = QVDOM_LoadFileFromAttr(files, "vardef", table) && out.InsertRtfFile(table, "", 10, 0);
    // With an error code the removal does not throw when it fails, and the result stays that of
    // the insertion.
    std::error_code ec;
    fs::remove(table, ec);
    return inserted;
}

// Goes through draw::RemoveFile rather than a plain delete, so that a ReportSnapshot taken earlier
// can bring the document back.
void RemoveOutputDocument(QVDOMHANDLE doc) {
    const std::string name = GetOutputDocumentName(QVDOM_GetCompleteFileName(doc));
    if (!name.empty()) draw::RemoveFile(win::ToNativePath(name));
}
