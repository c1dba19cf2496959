#pragma once
// Tables of the calculation document as RTF: a new table as the editor
// inserts it, and the rows of existing tables read back so that their
// columns can be changed.
#include <string>
#include <vector>

#include "ui/editor/COleRichEditCtrl.h"
#include "winsys/windef.h"

// One table row as read from RTF.
class COleRichEditCtrl::CRtfTableRow {
public:
    CRtfTableRow() = default;
    CRtfTableRow(const CRtfTableRow& other) = default;
    CRtfTableRow& operator=(const CRtfTableRow& other) = default;

    // "\trowd" with the row properties, the cell boundaries, "\pard\intbl",
    // each cell text followed by "\cell", then "\row". TRUE.
    BOOL ToRtf(std::string& out) const;

    BOOL deleted = FALSE;            // the table dialog removes the row when it writes the table back
    int cellCount = 0;               // number of "\cellx" of the row
    std::vector<int> cellRight;      // right boundary of each cell, twips
    std::vector<std::string> cellTexts;  // RTF of each cell without "\pard\intbl"
    std::string rowDef;              // the text between "\trowd" and the first "\cellx"
    int start = 0;                   // position of "\trowd" in the text read
    int end = 0;                     // position behind the row's "\row"
};

// A new table of rows x cols as a whole RTF document (Arial 10 pt; colour 1
// black, colour 2 the formula colour). Column widths in twips; cell texts
// fill the rows left to right, missing or empty ones give empty cells.
void BuildTableRtf(int rows, int cols, const std::vector<int>& colWidths_twips, const std::vector<std::string>& cellTexts,
                   std::string& out);

// The table rows of the text, in order; -1 (and no rows) when it holds a
// nested table. Unfinished table syntax ends the reading there.
int ParseTableRows(const std::string& rtf, std::vector<COleRichEditCtrl::CRtfTableRow>& rows);
