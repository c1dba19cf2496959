#pragma once
// A document for a test, made from XML text or empty, and closed at the end.
#include <string>

#include "TempDir.h"
#include "qvdom/qvdom.h"

namespace exchange_testing {

class TestDocument {
public:
    // An empty document with a root.
    TestDocument() : m_doc(QVDOM_CreateDoc("")) {}
    // The document the XML text makes (0 when it is none).
    explicit TestDocument(const std::string& xml) {
        const kostra::testing::TempDir dir;
        m_doc = QVDOM_OpenDoc(dir.write("doc.qvx", xml));
    }
    ~TestDocument() {
        if (m_doc) QVDOM_CloseDoc(m_doc);
    }
    TestDocument(const TestDocument&) = delete;
    TestDocument& operator=(const TestDocument&) = delete;

    QVDOMHANDLE doc() const { return m_doc; }
    QVDOMHANDLE root() const { return QVDOM_GetRootElement(m_doc); }
    // The root's child of that name, added when missing.
    QVDOMHANDLE child(const char* name) const {
        const QVDOMHANDLE c = QVDOM_FindFirstChild(root(), name);
        return c ? c : QVDOM_AddChildElement(root(), name);
    }

private:
    QVDOMHANDLE m_doc = 0;
};

}  // namespace exchange_testing
