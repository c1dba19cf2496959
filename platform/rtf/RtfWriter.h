#pragma once
// One RTF document being written: the body grows call by call and the file is
// written whole when the document is closed, with the header tables that the
// body needs by then (inserted documents may add fonts and colours).
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/FileAnew.h"
#include "rtf/RtfHeader.h"

namespace rtf {

class RtfWriter {
public:
    RtfWriter() = default;
    ~RtfWriter();  // a document still open is closed
    RtfWriter(const RtfWriter&) = delete;
    RtfWriter& operator=(const RtfWriter&) = delete;

    // Makes the new file beside the path at once, so that a file that cannot
    // be written is known here; false then. A document still open is closed
    // first. customerLines make the letterhead unless the header block says
    // "nologo".
    bool Open(const std::string& path, std::string_view headerBlock, int startPage,
              const std::vector<std::string>& customerLines);
    bool IsOpen() const { return m_file != nullptr; }
    // Writes the whole document into the new file, which then takes the
    // path's place (a symbolic link there is replaced, never written through;
    // draw/FileAnew.h); false when nothing was open or writing failed, and
    // the path keeps what it held.
    bool Close();

    // The calls below do nothing while no document is open. Texts are UTF-8
    // RTF text.
    void RawText(std::string_view rtf);
    void Paragraph(int level, std::string_view text);
    void Picture(const std::string& path, bool centred, double width_cm, double height_cm);
    bool InsertFile(const std::string& path);

    void BeginTable(int columns, const double* widths_cm);
    void HeaderRows(bool on);
    void TextCell(std::string_view text);
    void NumberCell(std::string_view format, double value, int defaultDecimals);
    void PictureCell(const std::string& path, bool centred, double width_cm, double height_cm);
    void EndTable();

private:
    struct Table {
        std::vector<int> rightEdges;  // twips from the left margin
        bool headerRows = false;
        bool ruled = false;
        bool started = false;  // a row has been begun
        int cell = 0;          // cells written in the current row
    };

    void Cell(const std::string& content, const char* alignment);
    void FinishRow();  // fills an incomplete row with empty cells
    void Merge(std::string_view document);
    std::string PageFrame() const;

    std::unique_ptr<draw::FileAnew> m_file;
    RtfHeader m_header;
    std::string m_body;
    int m_startPage = 1;
    bool m_nologo = false;
    std::vector<std::pair<std::string, std::string>> m_entries;  // header block "key=value"
    std::vector<std::string> m_customerLines;
    bool m_tableOpen = false;
    Table m_table;
    int m_rawDepth = 0;  // groups that raw text left open
    std::size_t m_pictureEnd = std::string::npos;  // where the body's last picture paragraph ends
    std::vector<std::size_t> m_leadIns;  // where the short texts that end the body begin
};

}  // namespace rtf
