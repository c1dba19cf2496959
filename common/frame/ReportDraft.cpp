#include "frame/ReportDraft.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "frame/OutputDocument.h"
#include "system/FormatText.h"
#include "win/paths.h"

namespace fs = std::filesystem;

ReportDraft::ReportDraft(QVDOMHANDLE doc)
    : m_target(GetOutputDocumentName(QVDOM_GetCompleteFileName(doc))),
      m_path(m_work.IsValid() ? m_work.File("ausgabe.rtf") : std::string()) {}

bool ReportDraft::PutInPlace() const {
    if (!IsValid()) return false;
    const std::string target = win::ToNativePath(m_target);
    std::error_code ec;
    if (!fs::is_regular_file(m_path, ec)) return false;
    fs::rename(m_path, target, ec);
    if (!ec) return true;
    // The work folder lies on another file system: the copy goes beside the
    // target first, so the target is replaced whole or not at all.
    const std::string beside = target + ".kostra-neu";
    ec.clear();
    fs::copy_file(m_path, beside, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(beside, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(beside, ignored);
        return false;
    }
    return true;
}

ReportSnapshot::ReportSnapshot(std::string outputFile)
    : m_file(outputFile.empty() ? std::string() : win::ToNativePath(outputFile)) {
    if (m_file.empty()) return;
    std::ifstream in(m_file, std::ios::binary);
    m_existed = static_cast<bool>(in);
    if (m_existed) m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ReportSnapshot::Restore() const {
    if (m_file.empty()) return;
    std::error_code ec;
    if (!m_existed) {
        fs::remove(m_file, ec);
        return;
    }
    {
        std::ifstream in(m_file, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == m_bytes) return;
    }
    // Written beside the file and renamed over it, so it is whole or untouched.
    const std::string beside = m_file + ".kostra-alt";
    {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        out.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
        if (!out) {
            out.close();
            fs::remove(beside, ec);
            return;
        }
    }
    fs::rename(beside, m_file, ec);
    if (ec) fs::remove(beside, ec);
}

std::string PositionReportName(const std::string& file, const std::string& description) {
    std::string name = file.empty() ? std::string() : fs::path(win::ToNativePath(file)).stem().string();
    if (!description.empty()) name += (name.empty() ? "" : " – ") + description;
    return name;
}

std::string PositionReportName(QVDOMHANDLE doc) {
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    return PositionReportName(QVDOM_GetCompleteFileName(doc), input ? QVDOM_GetString(input, "posDesc") : std::string());
}

namespace {

// Text a person typed (the free text, the position's name) stands in the
// header as typed: braces and backslashes are no RTF of their own.
std::string TypedText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

ReportHeader PositionReportHeader(QVDOMHANDLE doc, std::string_view title, std::string_view programIfNone) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    ReportHeader h;
    std::string program = QVDOM_GetString(root, "progname");
    if (program.empty()) program = programIfNone;
    h.block = "Name=QV-" + program + '\0' + "Titel=" + std::string(title) + '\0' + "Version=" +
              FormatTextV("V %.2lf", QVDOM_GetDouble(root, "version")) + '\0';
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    if (input && !QVDOM_FindNextChild(input, "input")) {
        h.block += "@T=" + TypedText(QVDOM_GetString(input, "freeText")) + '\0';
        h.startPage = QVDOM_GetInt32WithDefault(input, "nPage", 1);
    }
    h.block += "@P=" + TypedText(PositionReportName(doc)) + '\0';
    h.block += '\0';
    return h;
}

bool InsertStoredVariableTable(CRtfOutput& out, QVDOMHANDLE doc, const ReportDraft& draft, const std::string& fileName) {
    const QVDOMHANDLE files = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "rtfFiles");
    if (QVDOM_GetBinDataLength(files, "vardef") <= 0) return true;
    const std::string table = draft.WorkFile(fileName);
    const bool inserted = QVDOM_LoadFileFromAttr(files, "vardef", table) && out.InsertRtfFile(table, "", 10, 0);
    std::error_code ec;
    fs::remove(table, ec);
    return inserted;
}

void RemoveOutputDocument(QVDOMHANDLE doc) {
    const std::string name = GetOutputDocumentName(QVDOM_GetCompleteFileName(doc));
    if (name.empty()) return;
    std::error_code ec;
    fs::remove(win::ToNativePath(name), ec);
}
