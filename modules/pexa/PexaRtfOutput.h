#pragma once
// The RTF output library as the punching-shear report calls it, one operation
// per ordinal. The report writes only through this object, so a test can
// record the calls in order or make one of them fail.
#include <string_view>

class CPexaRtfOutput {
public:
    virtual ~CPexaRtfOutput() = default;

    virtual void Reset();                                // ordinal 22
    virtual void SetOutputFile(std::string_view path);   // ordinal 26
    // Ordinal 1; 0 when the document cannot be written.
    virtual int Open(std::string_view templateName, int flag, int mode, int startPage, std::string_view headerBlock);
    // Ordinal 35; 0 when the file cannot be read.
    virtual int InsertRtfFile(std::string_view path, std::string_view text, int a, int b);
    virtual void Paragraph(int level, std::string_view text);        // ordinal 7
    virtual void BeginTable(int columns, const double* widths_cm);   // ordinal 11
    virtual void HeaderRows(int on);                                  // ordinal 12
    virtual void IntCell(std::string_view format, int value);         // ordinal 15
    virtual void NumberCell(std::string_view format, double value);   // ordinal 17
    virtual void TextCell(std::string_view text);                     // ordinal 18
    virtual void PictureCell(std::string_view file, int flag, double width_cm, double height_cm);  // ordinal 19
    virtual int EndTable();         // ordinal 14; 0 on failure
    virtual int Close(int flag);    // ordinal 2; 0 when not written
};
