#pragma once
// Keeps copies of the children of one name that an element had, so that a
// part of a position whose full handling lives elsewhere is written back
// exactly as it was read.
#include <string>

#include "qvdom/qvdom.h"

class ElementKeeper {
public:
    explicit ElementKeeper(std::string name);
    ~ElementKeeper();
    ElementKeeper(const ElementKeeper&) = delete;
    ElementKeeper& operator=(const ElementKeeper&) = delete;

    // Forgets what was kept, then keeps copies of the parent's children of the
    // name (none for a null parent).
    void Read(QVDOMHANDLE parent);
    // Replaces the parent's children of the name by the kept copies.
    void Write(QVDOMHANDLE parent) const;
    void Clear();
    int Count() const;
    // The first kept copy; 0 when none is kept.
    QVDOMHANDLE First() const;

private:
    std::string m_name;
    QVDOMHANDLE m_store;
};
