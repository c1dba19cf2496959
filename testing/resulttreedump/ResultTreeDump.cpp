/*
 * Renders result trees as plain text and builds them from XML strings. TreeOf opens the XML
 * through XmlDoc, lets the tree read from the document's root, and closes the document on return.
 * DumpResultTree puts the message and the counts ahead of the entries, which DumpResultEntry
 * renders.
 */
#include "ResultTreeDump.h"

#include <cstdio>

#include "TempDir.h"

namespace stov_test {

std::string DumpResultEntry(const ResultEntry& e) {
    char id[64];
    std::snprintf(id, sizeof id, "0x%08X (0x%02X, %d, %d)", static_cast<unsigned>(e.id), ResultIdKind(e.id),
                  ResultIdPoint(e.id), ResultIdIndex(e.id));
    std::string out = e.path + "\n    id " + id + ", icon " + std::to_string(e.icon) +
                      (e.expanded ? ", expanded" : "") + (e.tip.empty() ? "" : ", tip \"" + e.tip + "\"") + "\n";
    // A row {"a", "b"} comes out as "    | a | b |"; a row without cells leaves just the opening
    // bar.
    for (const ResultRow& row : e.rows) {
        out += "    |";
        for (const std::string& text : row) out += " " + text + " |";
        out += "\n";
    }
    return out;
}

std::string DumpResultTree(const StovResultTree& tree) {
    std::string out;
    if (!tree.m_message.empty()) out += "message: " + tree.m_message + "\n";
    out += "flights " + std::to_string(tree.m_laufResults.size()) + ", landings " +
           std::to_string(tree.m_podeResults.size()) + ", entries " + std::to_string(tree.m_entries.size()) + "\n";
    for (const ResultEntry& e : tree.m_entries) out += DumpResultEntry(e);
    return out;
}

XmlDoc::XmlDoc(const std::string& xml) {
    kostra::testing::TempDir dir;
    m_doc = QVDOM_OpenDoc(dir.write("position.qvx", xml));
}

XmlDoc XmlDoc::FromFile(const std::string& path) {
    XmlDoc d;
    d.m_doc = QVDOM_OpenDoc(path);
    return d;
}

XmlDoc::~XmlDoc() {
    // The move constructor sets its source to 0, so a moved-from object closes nothing.
    if (m_doc) QVDOM_CloseDoc(m_doc);
}

StovResultTree TreeOf(const std::string& xml) {
    XmlDoc d(xml);
    StovResultTree tree;
    tree.ReadStovResults(d.root());
    return tree;
}

}  // namespace stov_test
