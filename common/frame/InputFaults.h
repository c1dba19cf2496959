#pragma once
// What reading a position found that its calculation cannot take as the
// file holds it: a value the calculation needs that is missing or blank (it
// would read as 0), an element it needs that is not there, a count that
// disagrees with the rows it counts (the rows beyond it would be dropped on
// the next save, or rows of zeros added). Each line names the element by its
// path below the root, the key and what is wrong. A data object keeps the
// lines from its reading to the next; its input check refuses the position
// while one stands, so nothing is calculated from a value the file does not
// hold and the file stays as it was.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qvdom/qvdom.h"

// The names of the element and its parents below the root, joined by "\"
// ("input\system\Rissdaten"); the root's own name for the root.
std::string ElementPath(QVDOMHANDLE element);

// The floats the key stores as binary data (the preview's stored 3D view,
// "perspektive3d"), whole 4-byte records only; none when less than one is
// stored. A partial record is what InputFaults::PartialRecord names.
std::vector<float> ReadFloatRecords(QVDOMHANDLE element, const char* key);

// True when the element holds a value under the key: the attribute's text
// is more than blanks, or a formula is stored beside it (a child of the
// key's name whose "exp" is more than blanks).
bool HoldsValue(QVDOMHANDLE element, std::string_view key);

// How many children of that name the element holds (0 for no element).
int ChildCount(QVDOMHANDLE element, std::string_view name);

class InputFaults {
public:
    // A value the calculation needs and the element does not hold (see
    // HoldsValue): "Der Wert von "LastP" in "input\system\Rissdaten" fehlt."
    // or, for a blank text, "... ist leer.". Nothing when it holds one.
    void Missing(QVDOMHANDLE element, std::string_view key);
    // The same for each key of the list.
    void Missing(QVDOMHANDLE element, const std::vector<const char*>& keys);
    // An element the calculation needs is not under its parent:
    // "Das Element "rissenachweis" fehlt in "input"."
    void MissingElement(QVDOMHANDLE parent, std::string_view name);
    // The child of that name a reader takes one of: the first, or 0 when
    // there is none. Of two or more the reader would take the first and a
    // save keep it alone, the others' values lost: "Das Element "geom" steht
    // 2-mal in "input"; gelesen würde nur das erste."
    QVDOMHANDLE One(QVDOMHANDLE parent, std::string_view name);
    // Whether One found more than one child of that name under the parent:
    // a writer that cannot write such an element says nothing more of it.
    bool NamedMoreThanOnce(QVDOMHANDLE parent, std::string_view name) const;
    // A count against the rows it counts: "Die Anzahl "AnzLf" = 1 in
    // "input\system" passt nicht zu den 2 Elementen "Belastung"."; nothing
    // when they agree.
    void CountDisagrees(QVDOMHANDLE element, std::string_view countKey, long count, std::string_view rowName,
                        long rows);
    // Bytes stored as records of a fixed size (a binary attribute) that are
    // not a whole number of records: "Die Daten "perspektive3d" in
    // "input\steu" sind 13 Bytes lang, kein Vielfaches der 4 Bytes eines
    // Eintrags."; nothing for whole records or none.
    void PartialRecord(QVDOMHANDLE element, std::string_view key, std::size_t recordBytes);
    // An element of a list that carries its place in the list under the key
    // (counted from 0) and stands elsewhere: one before it was removed or
    // stands twice. "Das Element "podegruppe" in "input\pode" trägt "nr" = 1,
    // steht aber an Stelle 0: ein Element davor fehlt oder steht doppelt.";
    // nothing when the key is absent (older files) or agrees.
    void OutOfPlace(QVDOMHANDLE element, std::string_view key, long place);
    void Add(std::string line);

    void Clear() {
        m_lines.clear();
        m_doubled.clear();
    }
    bool Empty() const { return m_lines.empty(); }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    std::vector<std::pair<QVDOMHANDLE, std::string>> m_doubled;  // what One found more than once
};
