/*
 * Reads an ELF file's own tables to tell whether it exports a routine, without running any of its
 * code. CheckExport goes from the header to the section table, and from there to the dynamic
 * symbols and the string table holding their names. Positions and sizes come from the file itself,
 * so they are compared with its real size before anything is read.
 */
#include "LibraryFile.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace host {

namespace {

// Bytes [offset, offset + size) of the file; false when they are not all there.
bool readAt(std::ifstream& in, std::uint64_t offset, std::uint64_t size, void* out) {
    // An earlier read past the end leaves error bits set, and with them the next seek and read
    // would fail.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
    return in.good() || (in.eof() && static_cast<std::uint64_t>(in.gcount()) == size);
}

}  // namespace

// A 64-bit little-endian shared object; the routine must be a defined global
// or weak symbol of its dynamic symbol table.
ExportCheck CheckExport(const std::string& file, const std::string& routine) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return ExportCheck::NotALibrary;
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    Elf64_Ehdr header;
    if (fileSize < sizeof header || !readAt(in, 0, sizeof header, &header)) return ExportCheck::NotALibrary;
    // The entry size must match too, because the section table is read straight into an array of
    // Elf64_Shdr.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_type != ET_DYN ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shnum == 0)
        return ExportCheck::NotALibrary;
    const std::uint64_t tableSize = std::uint64_t(header.e_shnum) * sizeof(Elf64_Shdr);
    // Subtracting avoids the overflow a sum could have: with 1000 bytes, a table of 128 at offset
    // 900 is refused, since only 100 remain.
    if (header.e_shoff > fileSize || tableSize > fileSize - header.e_shoff) return ExportCheck::NotALibrary;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!readAt(in, header.e_shoff, tableSize, sections.data())) return ExportCheck::NotALibrary;

    auto contents = [&](const Elf64_Shdr& s, std::vector<char>& out) {
        // A NOBITS section takes up no bytes in the file, so there is nothing to read.
        if (s.sh_type == SHT_NOBITS || s.sh_offset > fileSize || s.sh_size > fileSize - s.sh_offset) return false;
        out.resize(s.sh_size);
        return s.sh_size == 0 || readAt(in, s.sh_offset, s.sh_size, out.data());
    };
    for (const Elf64_Shdr& s : sections) {
        if (s.sh_type != SHT_DYNSYM || s.sh_link >= sections.size() || s.sh_entsize != sizeof(Elf64_Sym)) continue;
        std::vector<char> symbols, names;
        if (!contents(s, symbols) || !contents(sections[s.sh_link], names)) return ExportCheck::NotALibrary;
        for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= symbols.size(); at += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            // Copied out because the byte buffer need not be aligned for an Elf64_Sym.
            std::memcpy(&sym, symbols.data() + at, sizeof sym);
            const unsigned bind = ELF64_ST_BIND(sym.st_info);
            // An undefined symbol is one the library imports, not one it offers.
            if (sym.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
            if (sym.st_name >= names.size()) continue;
            const char* name = names.data() + sym.st_name;
            const std::size_t room = names.size() - sym.st_name;
            // The terminating zero is compared as well, so "Init" does not match "InitDlg"; the
            // size test keeps that extra byte inside the string table.
            if (routine.size() < room && std::memcmp(name, routine.c_str(), routine.size() + 1) == 0)
                return ExportCheck::Exported;
        }
        return ExportCheck::NotExported;
    }
    return ExportCheck::NotExported;  // a shared object without dynamic symbols exports nothing
}

}  // namespace host
