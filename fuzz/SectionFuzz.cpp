// Fuzzes the readers of section records ("RovaInput.dat") and of section
// collections ("#QUERSCHNITTE" files). The first byte picks the reader, the
// rest is the file. What is read and written again reads back equal, and the
// second writing gives the same bytes; a refused file changes nothing loaded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "kernel/CMquer.h"
#include "kernel/CQUERDATEN.h"

namespace {

std::string written(CMquer q) {
    char* bytes = nullptr;
    std::size_t size = 0;
    FILE* f = ::open_memstream(&bytes, &size);
    int u = 0, o = 0;
    FUZZ_CHECK(q.Datei(f, -1, u, o) == 0);
    std::fclose(f);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

// Mode 1 of CMquer::Datei on the text; the record is changed only when it returns 0.
int read(CMquer& q, std::string_view text) {
    FILE* f = ::fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    if (!f) f = std::fopen("/dev/null", "r");  // an empty text
    int u = 0, o = 0;
    const int r = q.Datei(f, 1, u, o);
    std::fclose(f);
    return r;
}

void record(std::string_view text) {
    CMquer q;
    const CMquer fresh = q;
    if (read(q, text) != 0) {
        FUZZ_CHECK(q == fresh);
        return;
    }
    const std::string once = written(q);
    CMquer again;
    FUZZ_CHECK(read(again, once) == 0);
    FUZZ_CHECK(again == q);
    FUZZ_CHECK(written(again) == once);
}

// A collection with one record loaded, as the module holds one.
std::unique_ptr<CQUERDATEN> loaded() {
    auto s = std::make_unique<CQUERDATEN>();
    s->anzahl = 2;
    s->namen[0] = "Riegel", s->belegt[0] = 1;
    CMquer& q = s->quer[0];
    q.norm = 1, q.qtyp = 1, q.neckp = 3, q.ibeton = 2, q.werte[0] = 30, q.werte[1] = 60;
    s->namen[1] = "Entwurf";
    return s;
}

bool sameCollection(const CQUERDATEN& a, const CQUERDATEN& b) {
    if (a.anzahl != b.anzahl) return false;
    for (int i = 0; i < kQuerSlots; ++i)
        if (a.typ[i] != b.typ[i] || a.belegt[i] != b.belegt[i] || a.namen[i] != b.namen[i] || !(a.quer[i] == b.quer[i]))
            return false;
    return true;
}

// A collection is large (a hundred records): the objects live for the whole
// run and are set back for each input.
void collection(std::string_view text) {
    static const std::unique_ptr<CQUERDATEN> before = loaded();
    static const std::unique_ptr<CQUERDATEN> s = std::make_unique<CQUERDATEN>();
    static const std::unique_ptr<CQUERDATEN> t = std::make_unique<CQUERDATEN>();
    static const std::unique_ptr<CQUERDATEN> empty = std::make_unique<CQUERDATEN>();
    const std::string path = fuzz::WriteFile("section/sammlung.dat", text);
    *s = *before;
    if (s->Datei(path, 1, 0) != 0) {
        FUZZ_CHECK(sameCollection(*s, *before));
        return;
    }
    const std::string out = fuzz::WorkFolder() + "/section/geschrieben.dat";
    if (s->Datei(out, -1, 0) != 0) return;  // a record the writer refuses (checked by CheckCounts)
    const std::string once = fuzz::ReadFile(out);
    *t = *empty;
    FUZZ_CHECK(t->Datei(out, 1, 0) == 0);
    // The file holds the records in use, in slot order, as the file sees
    // them: a record read into a slot that held another keeps that one's
    // values beyond its own counts, which no file holds.
    int j = 0;
    for (int i = 0; i < s->anzahl; ++i) {
        if (!s->belegt[i]) continue;
        FUZZ_CHECK(j < t->anzahl);
        FUZZ_CHECK(t->namen[j] == s->namen[i] && written(t->quer[j]) == written(s->quer[i]));
        ++j;
    }
    FUZZ_CHECK(t->Datei(out, -1, 0) == 0);
    FUZZ_CHECK(fuzz::ReadFile(out) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1)
        collection(text);
    else
        record(text);
    return 0;
}
