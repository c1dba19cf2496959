#pragma once
// Text forms of a result tree for golden files and messages: one line per
// entry (path, id with its kind, point and index, icon, expanded flag), then
// one indented line per row.
#include <string>

#include "qvdom/qvdom.h"
#include "stov/StovResultTree.h"

namespace stov_test {

std::string DumpResultEntry(const ResultEntry& entry);
std::string DumpResultTree(const StovResultTree& tree);

// A document read from XML text (written to a temporary file and opened);
// closed with the object.
class XmlDoc {
public:
    explicit XmlDoc(const std::string& xml);
    // The document of a file.
    static XmlDoc FromFile(const std::string& path);
    ~XmlDoc();
    XmlDoc(XmlDoc&& other) noexcept : m_doc(other.m_doc) { other.m_doc = 0; }
    XmlDoc(const XmlDoc&) = delete;
    XmlDoc& operator=(const XmlDoc&) = delete;
    QVDOMHANDLE doc() const { return m_doc; }
    QVDOMHANDLE root() const { return QVDOM_GetRootElement(m_doc); }

private:
    XmlDoc() = default;
    QVDOMHANDLE m_doc = 0;
};

// The tree read from a document given as XML.
StovResultTree TreeOf(const std::string& xml);

}  // namespace stov_test
