#pragma once
// The formula-aware editor control of the calculation document. For now it
// holds only the records its formula engine and header-table code work with
// (formula lines, RTF header tables); the control itself, with its window,
// comes with the editor page of the calculation document and is not built
// yet (see the README).
class CuVEXRichEditCtrl {
public:
    class CFormula;         // one formula line (ui/editor/CFormula.h)
    class CRtfTableMap;     // an RTF header table (ui/editor/CRtfTableMap.h)
    class CRtfColorTable;
    class CRtfFontTable;
    class CRtfStyleTable;
};
