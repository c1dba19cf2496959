#pragma once
// The rich-edit control of the calculation document. For now it holds only
// the table-row record its table code reads and writes; the control itself,
// with its window, comes with the editor page of the calculation document
// and is not built yet (see the README).
class COleRichEditCtrl {
public:
    class CRtfTableRow;  // one row of an RTF table (ui/editor/CRtfTableRow.h)
};
