#pragma once
// The report of a calculation as the shell of the calculation routines
// handles it: written into a draft in a private folder and put in place of
// the output document whole, kept as it was when a calculation fails, and
// the pieces every report opens with.
#include <memory>
#include <string>
#include <string_view>

#include "draw/FileAnew.h"
#include "frame/CRtfOutput.h"
#include "qvdom/qvdom.h"
#include "system/ScratchFolder.h"

// The report of one calculation with output: the writer writes the document
// into Path() and its work files (pictures, the variable table) beside it;
// the finished draft replaces the output document whole.
class ReportDraft {
public:
    // For the position document; not valid for a document without a file
    // name or when no work folder can be made.
    explicit ReportDraft(QVDOMHANDLE doc);
    ReportDraft(const ReportDraft&) = delete;
    ReportDraft& operator=(const ReportDraft&) = delete;

    bool IsValid() const { return !m_target.empty() && m_work.IsValid(); }
    // Where the writer writes the document.
    const std::string& Path() const { return m_path; }
    // The output document (as the frame names it), for messages.
    const std::string& Target() const { return m_target; }
    // A further file in the draft's private folder.
    std::string WorkFile(const std::string& name) const { return m_work.File(name); }
    // Replaces the output document by the finished draft; false (and the
    // output document as it was) when it cannot be put there.
    bool PutInPlace() const;

private:
    std::string m_target;
    ScratchFolder m_work;
    std::string m_path;
    // The draft and its work files do not wait for the disk: the report
    // reaches it when PutInPlace writes it to its place.
    draw::WorkFolder m_unflushed;
};

// The output document (a path as the frame names it) from now on, to be put
// back when a calculation fails or its position cannot be saved: what this
// process writes in its place (ReportDraft) or removes (RemoveOutputDocument)
// meanwhile keeps what it replaced.
class ReportSnapshot {
public:
    explicit ReportSnapshot(std::string outputFile);
    // Puts back what this process's calculation replaced or removed, the file
    // or symbolic link that stood there (the name emptied where none did),
    // as long as the report there is the one it wrote: another run's report
    // that took its place since stays, and so does a folder, a pipe or a
    // device of that name.
    void Restore() const;

private:
    std::unique_ptr<draw::ReplacementWatch> m_watch;  // none for no file name
};

// When the last report (or picture) this thread wrote anew found no room on
// its disk: "Auf dem Datenträger ist kein Platz für das Ausgabedokument ...",
// as the position's save names a full disk; empty otherwise.
std::string ReportNoRoomMessage(const std::string& outputFile);
// Whether the last file this thread wrote anew (a report, a sketch picture)
// failed for want of room on its disk.
bool LastWriteFoundNoRoom();

// Why a calculation cannot put its report in place of the output document
// (a path as the frame names it): a folder, a pipe or a device of that name,
// or a write-protected file; empty when there is none or it may be replaced
// (a symbolic link there is replaced itself).
std::string WhyReportNotWritable(const std::string& outputFile);
// The same for a sketch picture the report takes, written beside the
// position before the calculation: one that cannot be written anew would
// put the picture of an earlier input into the report.
std::string WhyPictureNotWritable(const std::string& pictureFile);

// The position as every page of its report names it: the file's name
// without folder and extension and, when there is one, the description
// after a dash ("plattenbalken – Unterzug Achse B"); the description alone
// for a position without a file name.
std::string PositionReportName(const std::string& file, const std::string& description);
// The same for a position document: its file and the first input's "posDesc".
std::string PositionReportName(QVDOMHANDLE doc);

// Text a person typed (a description, a note, the name of a load) as the
// report's RTF holds it: backslashes and braces stand as characters, never
// as RTF of their own (a brace is no group, "\b" turns nothing bold, a
// field stays text).
std::string ReportTypedText(const std::string& text);

// The header block of a position's report for the RTF output's open: its
// name "QV-" and program code, the title, "Version=V" and the version,
// when the position has exactly one "input" its free text ("@T="), and the
// position on every page ("@P=", PositionReportName); each entry ended by a
// zero, the block by an empty one. The start page is the input's "nPage"
// then, else 1. The free text and the name stand as typed (braces and
// backslashes escaped); a document naming no program takes programIfNone.
struct ReportHeader {
    std::string block;
    int startPage = 1;
};
ReportHeader PositionReportHeader(QVDOMHANDLE doc, std::string_view title, std::string_view programIfNone = {});

// Inserts the variable table the frame stored for this output under
// "rtfFiles", through the draft's work file of that name. True when there is
// none or it went in; false when it could not be read or inserted.
bool InsertStoredVariableTable(CRtfOutput& out, QVDOMHANDLE doc, const ReportDraft& draft, const std::string& fileName);

// Removes the output document of the position, when it has one.
void RemoveOutputDocument(QVDOMHANDLE doc);
