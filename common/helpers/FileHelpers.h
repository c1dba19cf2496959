#pragma once
// Small helpers on file paths and free text: existence, name and folder of a
// path, creating a folder with its parents, and numbers picked out of text. Paths may be written with "\" or "/" and with a
// drive letter; they are mapped onto this machine before the file system is asked.
#include <string>

#include "helpers/XYRecords.h"

// TRUE when the path names a file that can be opened for reading; a folder gives FALSE.
BOOL FileExists(const std::string& path);
// Name and extension: "C:\data\plan.txt" gives "plan.txt".
std::string GetFileName(const std::string& path);
// Drive and folder with its closing separator: "C:\data\x.txt" gives
// "C:\data\"; a bare file name gives "".
std::string GetFolderOfPath(const std::string& path);
// TRUE when the folder exists afterwards; missing parents are created.
BOOL CreateFolderPath(const std::string& path);
// Without its leading blanks (only " "; tabs stay).
std::string TrimLeadingBlanks(const std::string& text);
// The non-digits go to text, the digits in order are read as one integer
// (0 when there are none): "C30/37" gives "C/" and 3037.
void SplitTextAndNumber(const std::string& source, std::string* text, int* number);
// The digits of the text in order, as one integer; 0 when there are none.
void ExtractInteger(const std::string& source, int* number);
// Every run of digits, "," and "." read as a number ("," as decimal point);
// signs are not part of a number. The list is emptied first.
void ParseNumberList(const std::string& text, DBLVector* numbers);
