#pragma once
// A collection of up to 100 named section records plus a work record, with a
// directory of type, in-use flag and name per slot, kept as one text file that
// begins with "#QUERSCHNITTE".
#include <cstdio>
#include <string>

#include "kernel/CMquer.h"

constexpr int kQuerSlots = 100;

// Finds the next line that begins with the marker (its first min(length,
// laenge) bytes), from the file's start when vonAnfang is 1; the file then
// stands at the start of the following line. 1 found, 0 not.
int FindeMarke(FILE* f, const char* marke, int vonAnfang, char* puffer, int laenge);

class CQUERDATEN {
public:
    int anzahl = 0;                // slots in use
    int typ[kQuerSlots] = {};      // type of each slot, counted from 0 ("Rechteck" 0 ... "Kappe" 6)
    int belegt[kQuerSlots] = {};   // 1: the slot holds a record that belongs in the file
    std::string namen[kQuerSlots];
    CMquer quer[kQuerSlots];
    CMquer arbeit;                 // the work record (slot number 100)

    // anzahl for a >= 0; for a < 0 anzahl becomes 0.
    int Anzahl(int a);

    // Mode 1 copies the work record into slot nr (nr at most anzahl: a copy
    // beyond the end would leave a gap nobody finds, so it is refused with a
    // message); mode -1 copies slot nr into the work record. Returns 0, -1
    // when refused.
    int Kopieren(int nr, int modus);

    // Mode 1 stores type, flag and name into slot nr's directory; mode -1
    // returns them and the text of the type. -1 for a slot outside 0..99.
    int Eintrag(int nr, int modus, int& typNr, std::string& name, std::string& typText, int& flag);

    // First slot below anzahl with this name, copied into the work record; -1 when none.
    int Suche(const std::string& name);

    // The first nkriech values of tks, t0 and ts of slot nr (arrays of 20);
    // returns nkriech, -1 for a slot outside 0..99 or a refused count.
    int HoleKriechwerte(int nr, double* tks, double* t0, double* ts);

    // Replaces the points of the work record by n (y, z) pairs; kind 2
    // (iq1 and iq2 non-zero) first fills it from slot iq0 - 1 (xsi < 0.5) or
    // iq1 - 1 (slots counted from 1). Returns 0, -1 when refused.
    int QuerInterpolation(int iq0, int iq1, int iq2, double xsi, const double* punkte, int n);

    // Reads (mode 1) or writes (mode -1) the collection file. Returns -1 when
    // the file cannot be opened or, reading, when it is truncated or garbled
    // (a message is shown and nothing loaded changes); else 0. Messages about
    // missing reinforcement are shown only with zeigen set.
    int Datei(const std::string& pfad, int modus, int zeigen);

    // Reads (1) or writes (-1) one slot's record (100: the work record) at
    // the file's position. -1 without a file, for another slot or when refused.
    int DateiEintrag(FILE* f, int modus, int slot);

private:
    CMquer* Slot(int nr);
    int Read(FILE* f, const std::string& pfad, int zeigen);
    int Write(FILE* f, int zeigen);
};
