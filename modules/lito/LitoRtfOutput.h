#pragma once
// The RTF output component as the watertight-concrete report calls it, one
// operation per ordinal. The report writes only through this object, so a
// test can record the calls or let one of them fail.
#include <string>
#include <string_view>

class CExpositionsKlassen;

class CLitoRtfOutput {
public:
    virtual ~CLitoRtfOutput() = default;

    virtual void SetOutputFile(std::string_view path);  // ordinal 26
    // Ordinal 1; 0 when the document cannot be written.
    virtual int Open(std::string_view templateName, int flag, int mode, int startPage, std::string_view headerBlock);
    // Ordinal 35; 0 when the file cannot be read.
    virtual int InsertRtfFile(std::string_view path, std::string_view text, int a, int b);
    virtual void Paragraph(int level, std::string_view text);             // ordinal 7
    virtual void BeginTable(int columns, const double* widths_cm);        // ordinal 11
    virtual void HeaderRows(int on);                                       // ordinal 12
    virtual void TextCell(std::string_view text);                          // ordinal 18
    virtual void FloatCell(std::string_view format, float value);          // ordinal 16
    virtual int EndTable();                                                // ordinal 14; 0 on failure
    virtual int Close(int flag);                                           // ordinal 2; 0 when not written
    // The exposure-class table, which the exposure-class record writes itself.
    virtual void ExposureClasses(const CExpositionsKlassen& classes, int norm, int level, double barDiameter_mm,
                                 const std::string& concreteKind);
};
