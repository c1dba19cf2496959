#pragma once
// The RTF output library as report writers call it: one virtual operation per
// ordinal, each passed on to the library. Reports write only through such an
// object, so a test can record the calls in order or make one of them fail.
#include <string>
#include <string_view>

class CRtfOutput {
public:
    virtual ~CRtfOutput() = default;

    // The object that passes every call on to the library; it holds no state.
    static CRtfOutput& Library();

    virtual void SetOutputFile(std::string_view path);  // ordinal 26
    // Ordinal 1: header block of zero-separated entries ended by an empty
    // one. 0 when the document cannot be written.
    virtual int Open(std::string_view templateName, int flag, int mode, int startPage, std::string_view headerBlock);
    virtual int Close(int flag);                          // ordinal 2; 0 when not written
    virtual void RawText(std::string_view rtf);           // ordinal 3
    virtual void Paragraph(int level, std::string_view text);  // ordinal 7
    // Ordinal 9: an enhanced metafile or other picture, sizes in cm.
    virtual void Picture(std::string_view file, int flag, double width_cm, double height_cm);
    // Ordinal 10: a free picture, placed as ordinal 9 places it.
    virtual void FreePicture(std::string_view file, int flag, double width_cm, double height_cm);
    virtual void BeginTable(int columns, const double* widths_cm);  // ordinal 11
    virtual void HeaderRows(int on);                                 // ordinal 12
    virtual int EndTable();                                          // ordinal 14; 0 on failure
    virtual void IntCell(std::string_view format, int value);        // ordinal 15
    virtual void FloatCell(std::string_view format, float value);    // ordinal 16
    virtual void NumberCell(std::string_view format, double value);  // ordinal 17
    virtual void TextCell(std::string_view text);                    // ordinal 18
    // Ordinal 19: a cell holding a picture, sizes in cm.
    virtual void PictureCell(std::string_view file, int flag, double width_cm, double height_cm);
    virtual void Reset();  // ordinal 22: a document still open is closed, the output file forgotten
    // Ordinal 23: an output setting, at most size - 1 bytes of it; 0 when
    // the library does not know it (value then unchanged).
    virtual int Setting(std::string_view name, std::string& value, int size);
    virtual void Message(std::string_view text);  // ordinal 24
    // Ordinal 35: merges an RTF file; 0 when the file cannot be read.
    virtual int InsertRtfFile(std::string_view path, std::string_view text, int a, int b);
};
