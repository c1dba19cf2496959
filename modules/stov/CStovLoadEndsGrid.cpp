/*
 * Edits the two ends of a flight or landing, one per row, where the kind chosen in a row decides
 * which of its other cells count. Derived classes supply references into the active record for
 * saving and plain values for showing. A new kind runs through save, enable and show, in that
 * order. A busy flag keeps ExchangeData from entering itself while it reads or fills cells.
 */
#include "stov/CStovLoadEndsGrid.h"

#include <utility>

#include "stov/StovText.h"

IMPLEMENT_DYNAMIC(CStovLoadEndsGrid, CQVIGridCtrlStov)

CStovLoadEndsGrid::CStovLoadEndsGrid(const char* context, std::initializer_list<const char*> rowTitles)
    : m_context(context), m_rowTitles{rowTitles.begin()[0], rowTitles.begin()[1]} {}

std::string CStovLoadEndsGrid::translate(const char* german) const { return StovTranslate(m_context, german); }

void CStovLoadEndsGrid::InitGrid() {
    Init(3, 6, 1, 0);
    SetCellTextCentered(0, kTypColumn, "");
    SetCellTextCentered(0, kGColumn, translate("g").c_str());
    SetCellTextCentered(0, kQColumn, translate("q").c_str());
    SetCellTextCentered(0, kLaufColumn, translate("Lauf").c_str());
    SetCellTextCentered(0, kAuflagerColumn, translate("Auflager").c_str());
    StovRowTitles(*this, m_context, {m_rowTitles[0], m_rowTitles[1]});
    // One width per column of the six set up above; together they take 98 percent.
    const int widths[] = {10, 15, 18, 18, 25, 12};
    for (int c = 0; c < 6; ++c) SetColumnWidthPercent(c, widths[c]);
}

void CStovLoadEndsGrid::fillOptions(int row) {
    // The position in each list is the number stored in the record, so this order has to agree
    // with the kind constants of CStovData that ExchangeData and EnableCells compare with.
    SetComboItems(row, kTypColumn, {translate("Auflager"), translate("Linienlast"), translate("fehlt")});
    std::vector<std::string> flights;
    if (m_pData)
        for (int i = 0; i < referableFlights() && i < static_cast<int>(m_pData->m_lauf.size()); ++i)
            flights.push_back(m_pData->m_lauf[static_cast<size_t>(i)].bezeichnung);
    SetComboItems(row, kLaufColumn, flights);
    SetComboItems(row, kAuflagerColumn, {translate("unten"), translate("oben")});
}

void CStovLoadEndsGrid::InitRow(int row) {
    SetCellTypeFormat(row, kTypColumn, kDropList, "");
    // The line loads show their declared format and refuse what the input check refuses.
    for (const auto& [column, q] : {std::pair{kGColumn, false}, std::pair{kQColumn, true}}) {
        // Without a declaration the cell gets the format kStovKN and no range; a declaration
        // without a format still sets its range.
        const FieldRange* declared = declaredLoad(row, q);
        SetCellTypeFormat(row, column, kCDouble, declared && declared->format ? declared->format : kStovKN);
        if (declared) SetCellRange(row, column, *declared, {});
    }
    SetCellTypeFormat(row, kLaufColumn, kDropList, "");
    SetCellTypeFormat(row, kAuflagerColumn, kDropList, "");
    fillOptions(row);
}

void CStovLoadEndsGrid::EnableCells() {
    const bool supports = supportsAllowed();
    for (int row = 1; row <= 2; ++row) {
        const bool usable = endUsable(row);
        // Taken from the cell and not from the record, so the enabling follows what the user sees.
        const int typ = GetComboIndex(row, kTypColumn);
        // One entry per column from kTypColumn to kAuflagerColumn, in that order. A usable row of
        // kind "Linienlast" gives {true, true, true, false, false}, which blanks flight and end.
        const bool enabled[] = {usable, usable && typ == CStovData::kLinienlast,
                                usable && typ == CStovData::kLinienlast,
                                usable && typ == CStovData::kAuflager && supports,
                                usable && typ == CStovData::kAuflager && supports};
        for (int c = kTypColumn; c <= kAuflagerColumn; ++c) {
            const bool on = enabled[c - kTypColumn];
            SetCellEnabled(row, c, on);
            // Only the display is cleared. The record keeps its values, because saving skips the
            // fields that do not belong to its kind.
            if (!on) SetCellText(row, c, " ");
        }
    }
}

void CStovLoadEndsGrid::ExchangeData(BOOL save) {
    if (m_bBusy || !m_pData || !IsInitialised()) return;
    m_bBusy = TRUE;
    if (save) {
        for (int row = 1; row <= 2; ++row) {
            const std::optional<End> e = activeEnd(row);
            if (!e || !endUsable(row)) continue;
            // Tests the kind still held by the record, since the cells were filled and enabled for
            // that one. When a row changes from "Linienlast" to "Auflager", g and q are saved
            // here, while the blank flight and end cells are not read.
            if (e->typ == CStovData::kLinienlast) {
                e->g = GetCellCDouble(row, kGColumn);
                e->q = GetCellCDouble(row, kQColumn);
            } else if (e->typ == CStovData::kAuflager) {
                e->lauf = GetComboIndex(row, kLaufColumn);
                e->auflager = GetComboIndex(row, kAuflagerColumn);
            }
            // Comes last so that the branches above see the old kind. A negative index means
            // nothing is chosen and leaves the kind as it was.
            if (const int typ = GetComboIndex(row, kTypColumn); typ >= 0) e->typ = typ;
        }
        m_bBusy = FALSE;
        return;
    }
    const int flights = referableFlights();
    // A reference outside the permitted flights shows as no selection: with 3 flights, 2 stays 2
    // and 3 becomes -1.
    auto option = [flights](int reference) { return reference >= 0 && reference < flights ? reference : -1; };
    for (int row = 1; row <= 2; ++row) {
        // The flights may have changed in number or name since the last showing, so the options
        // are renewed before an index is selected in them.
        fillOptions(row);
        const EndValues v = shownEnd(row);
        SetComboIndex(row, kTypColumn, v.typ);
        SetCellCDouble(row, kGColumn, v.g);
        SetCellCDouble(row, kQColumn, v.q);
        SetComboIndex(row, kLaufColumn, option(v.lauf));
        SetComboIndex(row, kAuflagerColumn, v.auflager == 0 || v.auflager == 1 ? v.auflager : -1);
    }
    // Has to follow the loop: it reads the kinds just set and blanks cells the loop has filled.
    EnableCells();
    InvalidateAll(TRUE);
    m_bBusy = FALSE;
}

void CStovLoadEndsGrid::OnComboSelChanged(int, int, int) {
    // Saves the old kind's cells together with the new kind; the final showing then fills the
    // newly enabled cells from the record.
    ExchangeData(TRUE);
    EnableCells();
    ExchangeData(FALSE);
}
