#pragma once
// Handing a finished result document to the user: opened in the configured
// viewer, converted to PDF, or appended to a Word document, as the output
// settings say; and loading one into a preview's rich-text viewer.
#include <string>

#include "win/windef.h"

class CWnd;

// Routes the document by the setting "formatOutput" (0 viewer, 1 PDF, 2 Word);
// a path containing "gesamtdokument" is always opened in the viewer.
void OpenResultDocument(const char* path);
void OpenResultDocument(const std::string& path);
// Asks the shell to print the file; a message when it cannot be read.
void PrintDocument(const char* path);
// Starts "Zembrax.exe" with the quoted path, without waiting.
void AppendToWordDocument(const char* path);
// Runs "Zembrop.exe" on the file and, with open, opens the PDF next to it.
void ConvertToPdf(const char* path, BOOL open);
// Loads an RTF file into the viewer and shows it.
void LoadRichTextFile(CWnd* viewer, const std::string& path);
