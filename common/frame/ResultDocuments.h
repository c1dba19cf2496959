#pragma once
// Handing a finished result document to the user: opened in the configured
// viewer, converted to PDF, or appended to a Word document, as the output
// settings say; printed by the shell (a preview's rich-text viewer box loads
// and saves one: ui/CRichTextViewer.h). Outside programs get the file as one argument of
// their argument vector, so no path can add arguments.
#include <string>

#include "winsys/windef.h"

// Routes the document by the setting "formatOutput" (0 viewer, 1 PDF, 2 Word);
// a path containing "gesamtdokument" is always opened in the viewer.
void OpenResultDocument(const char* path);
void OpenResultDocument(const std::string& path);
// Asks the shell to print the file; a message when it cannot be read.
void PrintDocument(const char* path);
// Starts "Zembrax.exe" with the path, without waiting.
void AppendToWordDocument(const char* path);
// Runs "Zembrop.exe" on the file and waits. The PDF beside it (the last four
// characters of the path replaced by ".pdf") counts only when the converter
// ended with 0 and wrote it in this run; otherwise a message names it and
// nothing is opened. With open, a fresh PDF is opened by the shell.
void ConvertToPdf(const char* path, BOOL open);

namespace result_documents {
// The program that runs for a helper's name: the one in the host program's
// folder when it is there, else the name as it stands (looked up on PATH).
std::string HelperProgram(const std::string& name);
}  // namespace result_documents
