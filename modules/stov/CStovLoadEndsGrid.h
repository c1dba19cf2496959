#pragma once
// The grid of the loads or supports at the two ends of a flight or the two
// edges of a landing (grid 02 of the flights and landings pages): per row
// its kind ("Auflager", "Linienlast", "fehlt"), the line load g and q, and
// the flight and end it rests on. g and q only for "Linienlast", flight and
// end only for "Auflager"; unusable cells show " ". The page's grid says
// which fields of its active record a row edits and what is usable.
#include <initializer_list>
#include <optional>
#include <string>

#include "stov/CDlgBaseStov.h"

class CStovLoadEndsGrid : public CQVIGridCtrlStov {
    DECLARE_DYNAMIC(CStovLoadEndsGrid)
public:
    enum Column { kTypColumn = 1, kGColumn = 2, kQColumn = 3, kLaufColumn = 4, kAuflagerColumn = 5 };

    void InitGrid() override;
    void InitRow(int row) override;
    // TRUE: the cells of the usable rows into the active record, each by its
    // kind as the record holds it, then the kind shown; nothing without an
    // active record. FALSE: shown from the active record or a reset one.
    // Nothing while the grid is busy or has no window.
    void ExchangeData(BOOL save) override;
    // A new kind takes effect: saved, then shown with the other kinds' cells blank.
    void OnComboSelChanged(int row, int column, int option) override;
    // The enabling by the kinds the cells show.
    void EnableCells();

protected:
    // context: the translation context of the page; rowTitles: the two rows' titles.
    CStovLoadEndsGrid(const char* context, std::initializer_list<const char*> rowTitles);

    // The fields of one end or edge in a record.
    struct End {
        int& typ;
        CDouble &g, &q;
        int &lauf, &auflager;
    };
    // The values shown for one end or edge.
    struct EndValues {
        int typ;
        CDouble g, q;
        int lauf, auflager;
    };
    // The fields of the row's end in the active record; none without one.
    virtual std::optional<End> activeEnd(int row) = 0;
    // The values of the row's end in the active record or a reset one.
    virtual EndValues shownEnd(int row) = 0;
    // How many of the position's flights (from the first) an end may rest on.
    virtual int referableFlights() const = 0;
    // Whether the row's end takes input at all.
    virtual bool endUsable(int) const { return true; }
    // Whether an end may rest on a flight.
    virtual bool supportsAllowed() const { return true; }
    // The declaration of the row's line load g or q (its range); null without one.
    virtual const FieldRange* declaredLoad(int, bool /*q*/) const { return nullptr; }

private:
    std::string translate(const char* german) const;
    void fillOptions(int row);

    const char* m_context;
    const char* m_rowTitles[2];
    BOOL m_bBusy = FALSE;
};
