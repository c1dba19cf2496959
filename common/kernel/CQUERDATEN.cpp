/*
 * Keeps a collection of named cross-section records in numbered slots, together with one working
 * record, and moves it to and from a text file. Type, name, occupied flag and record of a section
 * share one slot index, and anzahl tells how many slots count. Kopieren and Suche bring a slot
 * into the working record, where QuerInterpolation replaces its outline points; storing goes back
 * through Kopieren, while Eintrag sets the directory data separately. The file holds a header, a
 * directory and then the records, which reading finds by their marker lines. Reading fills a copy
 * of the collection and writing a memory buffer, so a refusal leaves the old state in place.
 */
#include "kernel/CQUERDATEN.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "kernel/KernelGlobals.h"
#include "kernel/KernelHelpers.h"
#include "system/CallerMessages.h"
#include "winsys/paths.h"
#include "winsys/savefile.h"

namespace {

// Indexed from 0 by the directory's type, whereas qtyp in the record counts the same types from 1.
const char* const kTypTexte[7] = {"Rechteck",  "Plattenbalken",     "Kreis/-ring", "Hohlkasten",
                                  "Doppel-T", "Allg. Querschnitt", "Kappe"};

const char* const kKopfMarke = "#QUERSCHNITTE";

// One integer token; false at the end of the file or for a token that is not
// a whole number.
bool ReadInt(FILE* f, int& v) {
    // At most 63 characters and the terminator fit. The whole token must be a number: "12x" and
    // "2.5" are refused. errno is cleared before the conversion because strtol does not reset it
    // after an earlier range error. v is set on success only.
    char t[64];
    if (std::fscanf(f, "%63s", t) != 1) return false;
    char* end = nullptr;
    errno = 0;
    const long l = std::strtol(t, &end, 10);
    if (*end || end == t || errno == ERANGE || l < INT32_MIN || l > INT32_MAX) return false;
    v = static_cast<int>(l);
    return true;
}

// The marker line of a record: its name between the quote bytes.
std::string Marke(const std::string& name) {
    // An empty name becomes one blank between the quotes.
    std::string m;
    m += static_cast<char>(kQuoteOpen);
    m += name.empty() ? " " : name;
    m += static_cast<char>(kQuoteClose);
    return m;
}

// Notice about missing bottom or top reinforcement; empty when both exist.
std::string Bewehrungshinweis(const std::string* name, int unten, int oben) {
    // With a null name the sentence does without it, as DateiEintrag needs. If both layers are
    // missing, the text has two lines.
    std::string text;
    auto fehlt = [&](const char* was) {
        if (!text.empty()) text += '\n';
        text += name ? fmt::format("Im Querschnitt {} fehlt {} !", *name, was)
                     : fmt::format("Im Querschnitt fehlt {} !", was);
    };
    if (unten == 0) fehlt("Asu");
    if (oben == 0) fehlt("Aso");
    return text;
}

void ShowNotice(const std::string& text) {
    // The length test drops the empty text that stands for "nothing missing".
    if (text.size() > 5) TellCaller(text);
}

}  // namespace

// Looks for a line that begins with marke and leaves the file at the start of the next line, where
// the caller goes on reading. Text behind the marker on the same line does not matter. vonAnfang =
// 1 searches from the beginning, other values from the current position. puffer receives raw bytes
// without a terminator.
int FindeMarke(FILE* f, const char* marke, int vonAnfang, char* puffer, int laenge) {
    if (!f || !marke || !*marke || !puffer || laenge <= 0) return 0;
    if (vonAnfang == 1) std::rewind(f);
    // A marker longer than the buffer is compared by its first laenge bytes.
    const int l = std::min(static_cast<int>(std::strlen(marke)), laenge);
    for (;;) {
        // The first l bytes of the line; the line end is not one of them, so
        // a short line never swallows the line after it.
        int gelesen = 0, ch = 0;
        while (gelesen < l && (ch = std::getc(f)) != EOF && ch != '\n') puffer[gelesen++] = static_cast<char>(ch);
        // Shorter lines cannot match and have already been read to their end. For a full one the
        // rest is consumed before comparing, so a match on a last line without a line end is still
        // found before the EOF test.
        if (gelesen == l) {
            while ((ch = std::getc(f)) != EOF && ch != '\n') {
            }
            if (std::memcmp(puffer, marke, static_cast<size_t>(l)) == 0) return 1;
        }
        if (ch == EOF) return 0;
    }
}

// A negative argument empties the collection by its count alone; the records stay in their slots.
// Any other argument is a plain query.
int CQUERDATEN::Anzahl(int a) {
    if (a < 0) anzahl = 0;
    return anzahl;
}

// The number one past the last slot addresses the working record.
CMquer* CQUERDATEN::Slot(int nr) {
    if (nr >= 0 && nr < kQuerSlots) return &quer[nr];
    if (nr == kQuerSlots) return &arbeit;
    return nullptr;
}

// Mode 1 stores the working record in slot nr, mode -1 loads it from there. Storing may overwrite
// or append but leaves no gap: with anzahl = 3, slot 2 is replaced, slot 3 makes it 4, and slot 4
// is refused. Name, type and occupied flag are not touched.
int CQUERDATEN::Kopieren(int nr, int modus) {
    if (modus != 1 && modus != -1) return 0;
    if (nr < 0) {
        TellCaller("CQUERDATEN::Kopieren: nr < 0");
        return -1;
    }
    if (modus == -1) {
        if (nr >= kQuerSlots) {
            TellCaller("CQUERDATEN::Kopieren: nr > 99");
            return -1;
        }
        arbeit = quer[nr];
        return 0;
    }
    if (nr >= kQuerSlots) {
        TellCaller("zu viele Querschnitte");
        return -1;
    }
    if (nr > anzahl) {
        TellCaller("CQUERDATEN::Kopieren: nr > anzahl");
        return -1;
    }
    quer[nr] = arbeit;
    if (nr >= anzahl) ++anzahl;
    return 0;
}

// Mode 1 takes the caller's values into the directory, mode -1 hands them out and is the one that
// sets typText. Neither changes anzahl or the record.
int CQUERDATEN::Eintrag(int nr, int modus, int& typNr, std::string& name, std::string& typText, int& flag) {
    if (nr < 0 || nr >= kQuerSlots) return -1;
    if (modus == 1) {
        typ[nr] = typNr;
        belegt[nr] = flag;
        namen[nr] = name;
    } else if (modus == -1) {
        typNr = typ[nr];
        flag = belegt[nr];
        name = namen[nr];
        typText = typNr >= 0 && typNr < 7 ? kTypTexte[typNr] : "";
    }
    return 0;
}

// The first exact match wins. A hit overwrites the working record; a miss leaves it alone.
int CQUERDATEN::Suche(const std::string& name) {
    for (int i = 0; i < anzahl && i < kQuerSlots; ++i) {
        if (namen[i] == name) {
            arbeit = quer[i];
            return i;
        }
    }
    return -1;
}

// Returns the number of rows copied, so the caller's arrays need room for up to kMquerReihen
// values.
int CQUERDATEN::HoleKriechwerte(int nr, double* tksOut, double* t0Out, double* tsOut) {
    if (nr < 0 || nr >= kQuerSlots) return -1;
    const CMquer& q = quer[nr];
    if (q.nkriech < 0 || q.nkriech > kMquerReihen) {
        TellCaller(q.CheckCounts());
        return -1;
    }
    for (int i = 0; i < q.nkriech; ++i) {
        tksOut[i] = q.tks[i];
        t0Out[i] = q.t0[i];
        tsOut[i] = q.ts[i];
    }
    return q.nkriech;
}

// The caller supplies the finished points, n pairs of y and z. The section numbers count from 1,
// with 0 meaning none. When both iq1 and iq2 are given, the nearer section is loaded as the base,
// xsi = 0.5 already taking iq1; otherwise the points go into the working record as it stands.
int CQUERDATEN::QuerInterpolation(int iq0, int iq1, int iq2, double xsi, const double* punkte, int n) {
    // One hundred pairs fill the 200 entries of werte exactly.
    if (n < 0 || n > kMquerPunkte) {
        TellCaller(fmt::format("QuerInterpolation: n = {} liegt nicht zwischen 0 und {}.", n, kMquerPunkte));
        return -1;
    }
    const int art = iq1 == 0 ? 0 : iq2 == 0 ? 1 : 2;
    if (art == 2) Kopieren(xsi < 0.5 ? iq0 - 1 : iq1 - 1, -1);
    if (g_kernelTrace)
        std::fprintf(g_kernelTrace, "QuerInterpolation: iq0 = %d iq1 = %d, iq2 = %d xsi = %.3f --->typk = %d\n", iq0,
                     iq1, iq2, xsi, art);
    arbeit.neckp = n;
    for (int i = 0; i < 2 * n; ++i) arbeit.werte[i] = punkte[i];
    if (g_kernelTrace) {
        std::fprintf(g_kernelTrace, "----> QuerInterpolation\n");
        std::fprintf(g_kernelTrace, "qtyp = %d neckp = %d\n", arbeit.qtyp, arbeit.neckp);
        for (int i = 0; i < n; ++i)
            std::fprintf(g_kernelTrace, " y[%d] = %.3f z[%d] = %.3f\n", i, punkte[2 * i], i, punkte[2 * i + 1]);
    }
    return 0;
}

int CQUERDATEN::Datei(const std::string& pfad, int modus, int zeigen) {
    if (modus == 1) {
        FILE* f = std::fopen(win::ToNativePath(pfad).c_str(), "r");
        if (!f) return -1;
        const int r = Read(f, pfad, zeigen);
        std::fclose(f);
        return r;
    }
    if (modus == -1) {
        // Every record is checked before the file is opened, so that a refused
        // write leaves the old file as it was.
        for (int i = 0; i < anzahl && i < kQuerSlots; ++i) {
            if (!belegt[i]) continue;
            if (const std::string fehler = quer[i].CheckCounts(); !fehler.empty()) {
                TellCaller(fmt::format("Die Querschnittsdatei {} wird nicht geschrieben.\nQuerschnitt {}: {}", pfad,
                                       namen[i], fehler));
                return -1;
            }
        }
        // Written in memory first and then put in the file's place, so that
        // a full disk never leaves half a collection where the old one was.
        char* bytes = nullptr;
        std::size_t size = 0;
        FILE* f = ::open_memstream(&bytes, &size);
        if (!f) return -1;
        const int r = Write(f, zeigen);
        // The stream must be closed before bytes and size are used, since open_memstream brings
        // them up to date on a flush or close. The buffer belongs to the caller and is freed after
        // saving.
        std::fclose(f);
        const bool saved = win::SaveFileReplacing(win::ToNativePath(pfad), std::string_view(bytes, size)).error ==
                           win::SaveError::None;
        std::free(bytes);
        return saved ? r : -1;
    }
    return 0;
}

int CQUERDATEN::Read(FILE* f, const std::string& pfad, int zeigen) {
    char puffer[100];
    // A file without the header line counts as an empty collection, not as an error.
    if (!FindeMarke(f, kKopfMarke, 1, puffer, sizeof puffer)) {
        anzahl = 0;
        return 0;
    }
    auto ablehnen = [&](const std::string& grund) {
        TellCaller(fmt::format("Die Querschnittsdatei {} wird nicht geladen.\n{}", pfad, grund));
        return -1;
    };
    // Everything is read into a copy first: a refused file changes nothing.
    auto neu = std::make_unique<CQUERDATEN>(*this);
    if (!ReadInt(f, neu->anzahl)) return ablehnen("Die Anzahl der Querschnitte fehlt oder ist keine Zahl.");
    if (neu->anzahl < 0 || neu->anzahl > kQuerSlots)
        return ablehnen(fmt::format("anzahl = {} liegt nicht zwischen 0 und {}.", neu->anzahl, kQuerSlots));
    for (int i = 0; i < neu->anzahl; ++i) {
        char name[kQuotedMax + 1];
        if (!ReadInt(f, neu->typ[i]) || ReadQuotedStringChecked(f, name) != 1)
            return ablehnen(fmt::format("Das Verzeichnis ist unvollständig oder fehlerhaft (Eintrag {}).", i + 1));
        neu->namen[i] = name;
    }
    // Collected and shown after the file has been accepted, so a refused file produces just its
    // refusal.
    std::string hinweise[kQuerSlots];
    for (int i = 0; i < neu->anzahl; ++i) {
        // Searching from the start each time lets the records stand in any order. Names must
        // differ, because equal names lead to the same first marker line.
        if (!FindeMarke(f, Marke(neu->namen[i]).c_str(), 1, puffer, sizeof puffer)) {
            // Not in the file: the slot must not pass for loaded, nor carry
            // an older record into the next save.
            neu->quer[i] = CMquer{};
            neu->quer[i].Loeschen();
            neu->belegt[i] = 0;
            hinweise[i] = fmt::format("Der Querschnitt {} fehlt in der Datei !", neu->namen[i]);
            continue;
        }
        std::string fehler;
        int unten = 0, oben = 0;
        if (neu->quer[i].ReadFromFile(f, fehler, unten, oben) != 0)
            return ablehnen(fmt::format("Querschnitt {}: {}", neu->namen[i], fehler));
        neu->belegt[i] = 1;
        hinweise[i] = Bewehrungshinweis(&neu->namen[i], unten, oben);
    }
    *this = *neu;
    if (zeigen)
        for (int i = 0; i < anzahl; ++i) ShowNotice(hinweise[i]);
    return 0;
}

int CQUERDATEN::Write(FILE* f, int zeigen) {
    int n = 0;
    // Empty slots are not written, so the count must leave them out too. Of five slots with one
    // empty, 4 is written, and after reading back the later sections have moved up.
    for (int i = 0; i < anzahl && i < kQuerSlots; ++i) n += belegt[i] ? 1 : 0;
    std::fprintf(f, "%s\n %d\n", kKopfMarke, n);
    for (int i = 0; i < anzahl && i < kQuerSlots; ++i) {
        if (!belegt[i]) continue;
        std::fprintf(f, " %d ", typ[i]);
        WriteQuotedString(f, namen[i].c_str());
    }
    for (int i = 0; i < anzahl && i < kQuerSlots; ++i) {
        if (!belegt[i]) continue;
        // The marker must begin its own line, as FindeMarke compares from the line start.
        std::fprintf(f, "\n\n");
        WriteQuotedString(f, namen[i].c_str());
        int unten = 0, oben = 0;
        quer[i].Datei(f, -1, unten, oben);
        if (zeigen) ShowNotice(Bewehrungshinweis(&namen[i], unten, oben));
    }
    return 0;
}

// Works at the file's current position, without header, directory or marker search. slot may also
// name the working record. The directory data and anzahl stay unchanged, even after a read.
int CQUERDATEN::DateiEintrag(FILE* f, int modus, int slot) {
    if (!f) return -1;
    CMquer* q = Slot(slot);
    if (!q) return -1;
    if (modus != 1 && modus != -1) return 0;
    int unten = 0, oben = 0;
    if (q->Datei(f, modus, unten, oben) != 0) return -1;
    ShowNotice(Bewehrungshinweis(nullptr, unten, oben));
    return 0;
}
