/*
 * Turns files, program information files and tree controls into plain values a test can compare,
 * with an empty string or record standing for what could not be opened or found.
 */
#include "ModuleInterfaceHost.h"

#include <filesystem>

namespace kostra::testing {

std::string ReadWholeFile(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

std::size_t CountOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // Searching on from at + 1 counts overlaps: "aa" is found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

CProgInfo ProgramFileRecord(const std::string& program, const std::string& module) {
    std::error_code error;
    // With the error code a missing folder gives an end iterator, so the loop is skipped and the
    // empty record returned.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KOSTRA_SOURCE_DIR) + "/data/pi", error)) {
        if (entry.path().extension() != ".pi") continue;
        CProgInfo info;
        if (ReadProgramInformationFile(entry.path().string(), info).empty() && info.shortProgName == program &&
            info.shortModuleName == module)
            return info;
    }
    return {};
}

namespace {

void collectItems(const CTreeCtrl& tree, HTREEITEM item, std::string& lines) {
    // The loop walks siblings and the recursion children, so A with child B and sibling C gives A,
    // B, C.
    for (; item; item = tree.GetNextSiblingItem(item)) {
        if (!lines.empty()) lines += '\n';
        lines += tree.GetItemText(item);
        collectItems(tree, tree.GetChildItem(item), lines);
    }
}

}  // namespace

std::string TreeItems(const CTreeCtrl& tree) {
    std::string lines;
    collectItems(tree, tree.GetRootItem(), lines);
    return lines;
}

}  // namespace kostra::testing
