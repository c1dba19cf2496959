#pragma once
// The stored keys of a module record: one table per record names each key in
// document order with the member it fills, and the table reads, writes and
// resets the record and lists its formula numbers. A key the element lacks
// reads as 0, 0.0 or "" (a formula number as the plain 0).
//
// A field is one row: the member it fills and its declaration
// (helpers/FieldRange.h: key, label, unit, print format, bounds with their
// source, the value of a new record), written once in the record's table,
// as the corbel's bearing plate (bralcalc/BralFields.cpp, GeomRows):
//     B::Row(&R::hoehe_l, {"geom", "hoehe_l", "Lagerplatte Dicke", 0.0, 5000.0, "cm",
//                          FieldRange::kNumber, "%.2lf cm", kPlausibilityBound}),
// where R is the record (GeomRecord<CDouble> for the dialog, whose cells hold
// formulas; GeomRecord<double> for the calculation) and B its RecordBinder;
// the last value, the value of a new record, is left out there (0).
// The reset takes the declared value of a new record, the pages' cells take
// the declared format, unit and bounds (DeclarationOf), the input check
// visits every value outside its bounds (OutOfRange), and the table's
// declarations (Declarations) are what the messages and reports name. A
// key without a declaration (a text, a switch) is only stored. A table may
// also be made over a separate list of declarations, joined by key.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "frame/InputFaults.h"
#include "helpers/CDouble.h"
#include "helpers/DesignCodes.h"
#include "helpers/FieldRange.h"
#include "qvdom/qvdom.h"

// The keys of a table's fields (those the filter wants) whose value the
// element does not hold.
template <class Fields>
std::vector<const char*> AbsentKeys(QVDOMHANDLE element, const Fields& fields,
                                    const std::function<bool(std::string_view key)>& wanted) {
    std::vector<const char*> absent;
    for (const auto& f : fields)
        if ((!wanted || wanted(f.key)) && !HoldsValue(element, f.key)) absent.push_back(f.key);
    return absent;
}

// Gathers the declarations written in a table's rows, in table order, and
// points each row's field at its copy there (the copies never move once
// gathered, so the pointers hold as long as the table).
template <class Field>
void CollectRowDeclarations(std::vector<Field>& fields, std::vector<FieldRange>& declarations) {
    declarations.clear();
    declarations.reserve(fields.size());
    for (const Field& f : fields)
        if (f.row) declarations.push_back(*f.row);
    std::size_t i = 0;
    for (Field& f : fields)
        if (f.row) f.declared = &declarations[i++];
}

template <class R>
class RecordBinder {
public:
    // One key and its member: an integer, a text, a formula number, a plain
    // number or a design code (stored as the kernel's number plus the
    // record's offset; a number that is no code is kept as it stands, and
    // IsKnown says so).
    struct Field {
        const char* key;
        std::variant<int R::*, std::string R::*, CDouble R::*, double R::*, DesignCode R::*> member;
        const FieldRange* declared = nullptr;  // set by a table made over declarations
        int codeOffset = 0;                    // a design code: the stored number less the kernel's
        std::optional<FieldRange> row;         // the declaration written in the row itself
    };

    static Field Int(const char* key, int R::*member) { return {key, member, nullptr, 0, {}}; }
    static Field Text(const char* key, std::string R::*member) { return {key, member, nullptr, 0, {}}; }
    static Field Number(const char* key, CDouble R::*member) { return {key, member, nullptr, 0, {}}; }
    static Field Real(const char* key, double R::*member) { return {key, member, nullptr, 0, {}}; }
    static Field Code(const char* key, DesignCode R::*member, int storedLessKernel = 0) {
        return {key, member, nullptr, storedLessKernel, {}};
    }
    // One row: the member and its declaration; the key is the declaration's.
    static Field Int(int R::*member, const FieldRange& d) { return {d.key, member, nullptr, 0, d}; }
    static Field Number(CDouble R::*member, const FieldRange& d) { return {d.key, member, nullptr, 0, d}; }
    static Field Real(double R::*member, const FieldRange& d) { return {d.key, member, nullptr, 0, d}; }
    // A row written once over a record template kept as formula numbers (the
    // dialog's record) and as plain numbers (the calculation's): the member's
    // type picks Number or Real.
    static Field Row(CDouble R::*member, const FieldRange& d) { return Number(member, d); }
    static Field Row(double R::*member, const FieldRange& d) { return Real(member, d); }
    // A number only stored (no declaration), of either kind.
    static Field Stored(const char* key, CDouble R::*member) { return Number(key, member); }
    static Field Stored(const char* key, double R::*member) { return Real(key, member); }

    RecordBinder(std::initializer_list<Field> fields) : m_fields(fields) { Collect(); }
    // The fields of rows a module keeps with more beside each (what it asks of them).
    explicit RecordBinder(std::vector<Field> fields) : m_fields(std::move(fields)) { Collect(); }
    // Each key bound to its declaration in the element of the module's
    // table, when it has one (a row's own declaration holds over it).
    RecordBinder(const char* element, std::span<const FieldRange> declarations, std::initializer_list<Field> fields)
        : m_fields(fields) {
        for (Field& f : m_fields)
            for (const FieldRange& d : declarations)
                if (std::string_view(element) == d.element && std::string_view(f.key) == d.key) f.declared = &d;
        Collect();
    }
    // The declared rows never move once the table is made, so a copy
    // points into its own.
    RecordBinder(const RecordBinder& other) : m_fields(other.m_fields) { Collect(); }
    RecordBinder& operator=(const RecordBinder&) = delete;

    // The declarations written in the table's rows, in table order (a
    // declaration joined by key stays in its own list).
    std::span<const FieldRange> Declarations() const { return m_declarations; }

    // Reads every key, or only those the filter wants.
    void Read(QVDOMHANDLE element, R& record, const std::function<bool(std::string_view key)>& wanted = {}) const {
        for (const Field& f : m_fields) {
            if (wanted && !wanted(f.key)) continue;
            if (auto p = std::get_if<int R::*>(&f.member))
                record.**p = QVDOM_GetInt32(element, f.key);
            else if (auto t = std::get_if<std::string R::*>(&f.member))
                record.**t = QVDOM_GetString(element, f.key);
            else if (auto n = std::get_if<CDouble R::*>(&f.member))
                (record.**n).ReadDom(element, f.key);
            else if (auto c = std::get_if<DesignCode R::*>(&f.member))
                record.**c = StoredDesignCode(QVDOM_GetInt32(element, f.key) - f.codeOffset);
            else
                record.*std::get<double R::*>(f.member) = QVDOM_GetDouble(element, f.key);
        }
    }

    // The keys (every key, or those the filter wants) whose value the
    // element does not hold (HoldsValue): each would read as 0 or "".
    std::vector<const char*> Absent(QVDOMHANDLE element,
                                    const std::function<bool(std::string_view key)>& wanted = {}) const {
        return AbsentKeys(element, m_fields, wanted);
    }

    // Formula numbers are evaluated first, so they store their value beside the formula.
    void Write(QVDOMHANDLE element, R& record) const {
        for (const Field& f : m_fields) {
            if (auto p = std::get_if<int R::*>(&f.member))
                QVDOM_SetInt(element, f.key, record.**p);
            else if (auto t = std::get_if<std::string R::*>(&f.member))
                QVDOM_SetString(element, f.key, record.**t);
            else if (auto n = std::get_if<CDouble R::*>(&f.member))
                DomSetCDouble(element, f.key, &(record.**n));
            else if (auto c = std::get_if<DesignCode R::*>(&f.member))
                QVDOM_SetInt(element, f.key, KernelCodeOf(record.**c) + f.codeOffset);
            else
                QVDOM_SetDouble(element, f.key, record.*std::get<double R::*>(f.member));
        }
    }

    // Every key's member to its declared value, else to 0, "" or the plain
    // 0; other members stay.
    void Reset(R& record) const {
        for (const Field& f : m_fields) {
            const double def = f.declared ? f.declared->def : 0.0;
            if (auto p = std::get_if<int R::*>(&f.member))
                record.**p = static_cast<int>(def);
            else if (auto t = std::get_if<std::string R::*>(&f.member))
                (record.**t).clear();
            else if (auto n = std::get_if<CDouble R::*>(&f.member)) {
                (record.**n).Reset();
                if (def != 0.0) record.**n = def;
            } else if (auto c = std::get_if<DesignCode R::*>(&f.member))
                record.**c = StoredDesignCode(static_cast<int>(def) - f.codeOffset);
            else
                record.*std::get<double R::*>(f.member) = def;
        }
    }

    // The record's formula numbers in table order.
    std::vector<CDouble*> Numbers(R& record) const {
        std::vector<CDouble*> numbers;
        for (const Field& f : m_fields)
            if (auto n = std::get_if<CDouble R::*>(&f.member)) numbers.push_back(&(record.**n));
        return numbers;
    }

    // Every formula number of the record evaluates with this parser.
    void BindParser(R& record, CQVIParser* parser) const {
        for (const Field& f : m_fields)
            if (auto n = std::get_if<CDouble R::*>(&f.member)) (record.**n).m_parser = parser;
    }

    // The number stored under the key (an integer, a formula number's value
    // or a plain number); nothing for a text or a key the table lacks.
    std::optional<double> ValueOf(const R& record, std::string_view key) const {
        for (const Field& f : m_fields) {
            if (key != f.key) continue;
            if (auto p = std::get_if<int R::*>(&f.member)) return static_cast<double>(record.**p);
            if (auto n = std::get_if<CDouble R::*>(&f.member)) return (record.**n).GetValue();
            if (auto d = std::get_if<double R::*>(&f.member)) return record.**d;
            if (auto c = std::get_if<DesignCode R::*>(&f.member))
                return static_cast<double>(KernelCodeOf(record.**c) + f.codeOffset);
            return std::nullopt;
        }
        return std::nullopt;
    }

    // The key a formula number is stored under; null for a member the table lacks.
    const char* KeyOf(CDouble R::*member) const {
        for (const Field& f : m_fields)
            if (auto n = std::get_if<CDouble R::*>(&f.member); n && *n == member) return f.key;
        return nullptr;
    }

    // The declaration of a member or key; null for one the table lacks or
    // that has none.
    template <class T>
    const FieldRange* DeclarationOf(T R::*member) const {
        for (const Field& f : m_fields)
            if (auto m = std::get_if<T R::*>(&f.member); m && *m == member) return f.declared;
        return nullptr;
    }

    // The same for a member the record has from one of its parts (a base).
    template <class T, class B>
        requires(std::is_base_of_v<B, R> && !std::is_same_v<B, R>)
    const FieldRange* DeclarationOf(T B::*member) const {
        return DeclarationOf(static_cast<T R::*>(member));
    }
    const FieldRange* DeclarationOf(std::string_view key) const {
        for (const Field& f : m_fields)
            if (key == f.key) return f.declared;
        return nullptr;
    }

    // Every declared number of the record outside its bounds, in table
    // order, with the value stored.
    void OutOfRange(const R& record, const std::function<void(const FieldRange&, double value)>& visit) const {
        for (const Field& f : m_fields) {
            if (!f.declared) continue;
            const std::optional<double> value = ValueOf(record, f.key);
            if (value && !f.declared->Holds(*value)) visit(*f.declared, *value);
        }
    }

    std::size_t Size() const { return m_fields.size(); }

private:
    void Collect() { CollectRowDeclarations(m_fields, m_declarations); }

    std::vector<Field> m_fields;
    std::vector<FieldRange> m_declarations;
};

// The stored keys of one row of a record's parallel arrays (a load case, an
// opening: element i of each array): one table per kind of row names each
// key in document order with the array it fills, bound to its declaration
// like a record binder's, and reads, writes and checks the row at an index.
// A key the element lacks reads as 0 or "".
template <class R, std::size_t N>
class RecordRowBinder {
public:
    struct Field {
        const char* key;
        std::variant<int (R::*)[N], std::string (R::*)[N], CDouble (R::*)[N]> member;
        const FieldRange* declared = nullptr;
        std::optional<FieldRange> row;  // the declaration written in the row itself
    };

    static Field Int(const char* key, int (R::*member)[N]) { return {key, member, nullptr, {}}; }
    static Field Text(const char* key, std::string (R::*member)[N]) { return {key, member, nullptr, {}}; }
    static Field Number(const char* key, CDouble (R::*member)[N]) { return {key, member, nullptr, {}}; }
    // One row: the array and its declaration; the key is the declaration's.
    static Field Int(int (R::*member)[N], const FieldRange& d) { return {d.key, member, nullptr, d}; }
    static Field Number(CDouble (R::*member)[N], const FieldRange& d) { return {d.key, member, nullptr, d}; }

    explicit RecordRowBinder(std::initializer_list<Field> fields) : m_fields(fields) { Collect(); }
    // Each key bound to its declaration in the element of the module's table, when it has one.
    RecordRowBinder(const char* element, std::span<const FieldRange> declarations, std::initializer_list<Field> fields)
        : m_fields(fields) {
        for (Field& f : m_fields)
            for (const FieldRange& d : declarations)
                if (std::string_view(element) == d.element && std::string_view(f.key) == d.key) f.declared = &d;
        Collect();
    }
    RecordRowBinder(const RecordRowBinder& other) : m_fields(other.m_fields) { Collect(); }
    RecordRowBinder& operator=(const RecordRowBinder&) = delete;

    // The declarations written in the table's rows, in table order.
    std::span<const FieldRange> Declarations() const { return m_declarations; }

    // Row i (below N) from the element, every key.
    void Read(QVDOMHANDLE element, R& record, std::size_t i) const {
        for (const Field& f : m_fields) {
            if (auto p = std::get_if<int (R::*)[N]>(&f.member))
                (record.**p)[i] = QVDOM_GetInt32(element, f.key);
            else if (auto t = std::get_if<std::string (R::*)[N]>(&f.member))
                (record.**t)[i] = QVDOM_GetString(element, f.key);
            else
                (record.*std::get<CDouble (R::*)[N]>(f.member))[i].ReadDom(element, f.key);
        }
    }

    // The keys (every key, or those the filter wants) whose value the
    // element does not hold (HoldsValue).
    std::vector<const char*> Absent(QVDOMHANDLE element,
                                    const std::function<bool(std::string_view key)>& wanted = {}) const {
        return AbsentKeys(element, m_fields, wanted);
    }

    // Row i (below N) into the element; a formula number stores its value beside the formula.
    void Write(QVDOMHANDLE element, R& record, std::size_t i) const {
        for (const Field& f : m_fields) {
            if (auto p = std::get_if<int (R::*)[N]>(&f.member))
                QVDOM_SetInt(element, f.key, (record.**p)[i]);
            else if (auto t = std::get_if<std::string (R::*)[N]>(&f.member))
                QVDOM_SetString(element, f.key, (record.**t)[i]);
            else
                DomSetCDouble(element, f.key, &(record.*std::get<CDouble (R::*)[N]>(f.member))[i]);
        }
    }

    // The number stored under the key in row i; nothing for a text, a key
    // the table lacks or a row beyond the arrays.
    std::optional<double> ValueOf(const R& record, std::string_view key, std::size_t i) const {
        if (i >= N) return std::nullopt;
        for (const Field& f : m_fields) {
            if (key != f.key) continue;
            if (auto p = std::get_if<int (R::*)[N]>(&f.member)) return static_cast<double>((record.**p)[i]);
            if (auto n = std::get_if<CDouble (R::*)[N]>(&f.member)) return (record.**n)[i].GetValue();
            return std::nullopt;
        }
        return std::nullopt;
    }

    // The declaration of a key; null for one the table lacks or that has none.
    const FieldRange* DeclarationOf(std::string_view key) const {
        for (const Field& f : m_fields)
            if (key == f.key) return f.declared;
        return nullptr;
    }

    // The formula numbers of row i in table order (none beyond the arrays).
    std::vector<CDouble*> Numbers(R& record, std::size_t i) const {
        std::vector<CDouble*> numbers;
        if (i >= N) return numbers;
        for (const Field& f : m_fields)
            if (auto n = std::get_if<CDouble (R::*)[N]>(&f.member)) numbers.push_back(&(record.**n)[i]);
        return numbers;
    }
    std::vector<const CDouble*> Numbers(const R& record, std::size_t i) const {
        std::vector<const CDouble*> numbers;
        for (CDouble* n : Numbers(const_cast<R&>(record), i)) numbers.push_back(n);
        return numbers;
    }

    // The formula number stored under the key in row i; null for another
    // kind of field, a key the table lacks or a row beyond the arrays.
    CDouble* NumberOf(R& record, std::string_view key, std::size_t i) const {
        if (i >= N) return nullptr;
        for (const Field& f : m_fields)
            if (auto n = std::get_if<CDouble (R::*)[N]>(&f.member); n && key == f.key) return &(record.**n)[i];
        return nullptr;
    }

    // The key an array is stored under; null for an array the table lacks.
    const char* KeyOf(CDouble (R::*member)[N]) const {
        for (const Field& f : m_fields)
            if (auto n = std::get_if<CDouble (R::*)[N]>(&f.member); n && *n == member) return f.key;
        return nullptr;
    }

    // Every field of row `to` takes row `from`'s (both below N).
    void CopyRow(R& record, std::size_t to, std::size_t from) const {
        if (to >= N || from >= N) return;
        for (const Field& f : m_fields) {
            if (auto p = std::get_if<int (R::*)[N]>(&f.member))
                (record.**p)[to] = (record.**p)[from];
            else if (auto t = std::get_if<std::string (R::*)[N]>(&f.member))
                (record.**t)[to] = (record.**t)[from];
            else
                (record.*std::get<CDouble (R::*)[N]>(f.member))[to] = (record.*std::get<CDouble (R::*)[N]>(f.member))[from];
        }
    }

    // Every field of row i to 0, "" or the plain 0.
    void ClearRow(R& record, std::size_t i) const {
        if (i >= N) return;
        for (const Field& f : m_fields) {
            if (auto p = std::get_if<int (R::*)[N]>(&f.member))
                (record.**p)[i] = 0;
            else if (auto t = std::get_if<std::string (R::*)[N]>(&f.member))
                (record.**t)[i].clear();
            else
                (record.*std::get<CDouble (R::*)[N]>(f.member))[i] = 0.0;
        }
    }

    std::size_t Size() const { return m_fields.size(); }

private:
    void Collect() { CollectRowDeclarations(m_fields, m_declarations); }

    std::vector<Field> m_fields;
    std::vector<FieldRange> m_declarations;
};
