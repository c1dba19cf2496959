#pragma once
// The stored keys of a module record: one table per record names each key in
// document order with the member it fills, and the table reads, writes and
// resets the record and lists its formula numbers. A key the element lacks
// reads as 0, 0.0 or "" (a formula number as the plain 0).
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "helpers/CDouble.h"
#include "qvdom/qvdom.h"

// The first child of that name emptied of its attributes and children where
// it stands (added when there is none), so that rewriting a record keeps the
// document's order.
inline QVDOMHANDLE EmptiedChild(QVDOMHANDLE parent, std::string_view name) {
    QVDOMHANDLE child = QVDOM_FindFirstChild(parent, name);
    if (!child) return QVDOM_AddChildElement(parent, name);
    const QVDOMHANDLE empty = QVDOM_CreateDoc("");
    QVDOM_CloneElementTree(QVDOM_GetRootElement(empty), child);
    QVDOM_CloseDoc(empty);
    return child;
}

template <class R>
class RecordBinder {
public:
    // One key and its member: an integer, a text, a formula number or a plain number.
    struct Field {
        const char* key;
        std::variant<int R::*, std::string R::*, CDouble R::*, double R::*> member;
    };

    static Field Int(const char* key, int R::*member) { return {key, member}; }
    static Field Text(const char* key, std::string R::*member) { return {key, member}; }
    static Field Number(const char* key, CDouble R::*member) { return {key, member}; }
    static Field Real(const char* key, double R::*member) { return {key, member}; }

    RecordBinder(std::initializer_list<Field> fields) : m_fields(fields) {}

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
            else
                record.*std::get<double R::*>(f.member) = QVDOM_GetDouble(element, f.key);
        }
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
            else
                QVDOM_SetDouble(element, f.key, record.*std::get<double R::*>(f.member));
        }
    }

    // Every key's member to 0, "" or the plain 0; other members stay.
    void Reset(R& record) const {
        for (const Field& f : m_fields) {
            if (auto p = std::get_if<int R::*>(&f.member))
                record.**p = 0;
            else if (auto t = std::get_if<std::string R::*>(&f.member))
                (record.**t).clear();
            else if (auto n = std::get_if<CDouble R::*>(&f.member))
                (record.**n).Reset();
            else
                record.*std::get<double R::*>(f.member) = 0.0;
        }
    }

    // The record's formula numbers in table order.
    std::vector<CDouble*> Numbers(R& record) const {
        std::vector<CDouble*> numbers;
        for (const Field& f : m_fields)
            if (auto n = std::get_if<CDouble R::*>(&f.member)) numbers.push_back(&(record.**n));
        return numbers;
    }

    // The number stored under the key (an integer, a formula number's value
    // or a plain number); nothing for a text or a key the table lacks.
    std::optional<double> ValueOf(const R& record, std::string_view key) const {
        for (const Field& f : m_fields) {
            if (key != f.key) continue;
            if (auto p = std::get_if<int R::*>(&f.member)) return static_cast<double>(record.**p);
            if (auto n = std::get_if<CDouble R::*>(&f.member)) return (record.**n).GetValue();
            if (auto d = std::get_if<double R::*>(&f.member)) return record.**d;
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

    std::size_t Size() const { return m_fields.size(); }

private:
    std::vector<Field> m_fields;
};
