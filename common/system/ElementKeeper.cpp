/*
 * Holds copies of one name's child elements in a private document, so they do not depend on the
 * element they came from; Read fills it and Write copies its contents out again.
 */
#include "system/ElementKeeper.h"

ElementKeeper::ElementKeeper(std::string name) : m_name(std::move(name)), m_store(QVDOM_CreateDoc("")) {}

ElementKeeper::~ElementKeeper() { QVDOM_CloseDoc(m_store); }

void ElementKeeper::Clear() { QVDOM_DeleteAllElements(QVDOM_GetRootElement(m_store), m_name); }

void ElementKeeper::Read(QVDOMHANDLE parent) {
    Clear();
    const QVDOMHANDLE root = QVDOM_GetRootElement(m_store);
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(parent, m_name); c; c = QVDOM_FindNextChild(c, m_name))
        QVDOM_CloneElementTree(c, QVDOM_AddChildElement(root, m_name));
}

void ElementKeeper::Write(QVDOMHANDLE parent) const {
    if (!parent) return;
    // The parent's own children of the name go first, so a second write leaves one set and not
    // two; with nothing kept, the parent ends up with none.
    QVDOM_DeleteAllElements(parent, m_name);
    const QVDOMHANDLE root = QVDOM_GetRootElement(m_store);
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(root, m_name); c; c = QVDOM_FindNextChild(c, m_name))
        QVDOM_CloneElementTree(c, QVDOM_AddChildElement(parent, m_name));
}

int ElementKeeper::Count() const {
    int n = 0;
    for (QVDOMHANDLE c = First(); c; c = QVDOM_FindNextChild(c, m_name)) ++n;
    return n;
}

QVDOMHANDLE ElementKeeper::First() const { return QVDOM_FindFirstChild(QVDOM_GetRootElement(m_store), m_name); }
