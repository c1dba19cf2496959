#pragma once
// Section outlines: the corner points of each section type, an optional
// topping layer after them, and the hole polygons. y is horizontal with the
// axis of symmetry at y = 0, z vertical; lengths in the units of the values (cm).
//
// Every outline function fills y[] and z[] with n outline points followed by
// the extra points of the topping (4 when its thickness exceeds 0.01, else 0),
// sets the topping start (n, or -1 without topping) and returns 0.

// Room every outline buffer must have: a general section holds 100 points.
constexpr int kUmrissMaxPunkte = 100;
// Holes: at most 5, each a block of 20 values (kAuspWerte) and 20 points.
constexpr int kMaxAusp = 5;
constexpr int kAuspWerte = 20;
constexpr int kAuspMaxPunkte = 20;

// Rectangle: b = w[0], h = w[1], topping d = w[2]; 4 points, 5 with subdivision.
int UmrissRechteck(int unused, const double* werte, double* y, double* z, int& aufbetonStart, int& n,
                   int& nZusatz, int zwischenpunkte);
// T-beam of 13 values, topping thickness in the 13th; 10 points, 12 with subdivision.
int UmrissPlattenbalken(int unused, const double* werte, double* y, double* z, int& aufbetonStart, int& n,
                        int& nZusatz, int zwischenpunkte);
// Circle of diameter w[0]: 20 points, no topping.
int UmrissKreis(int unused, const double* werte, double* y, double* z, int& aufbetonStart, int& n, int& nZusatz);
// I-section of 16 values, topping thickness in the 13th; 12 points, 16 with subdivision.
int UmrissDoppelT(int unused, const double* werte, double* y, double* z, int& aufbetonStart, int& n,
                  int& nZusatz, int zwischenpunkte);
// General section: the given (y, z) pairs in order. A count outside
// 0..kUmrissMaxPunkte builds nothing (n = 0) and returns -1.
int UmrissPolygon(int unused, int anzahl, const double* paare, double* y, double* z, int& aufbetonStart, int& n,
                  int& nZusatz);
// Cap from w1 to w4 and w8; side flag 0 builds it mirrored.
int UmrissKappe(int unused, const double* werte, double* y, double* z, int& aufbetonStart, int& n, int& nZusatz,
                int kappenseite);

// Hole polygons: hole k's points go to block k (20 slots) of auspY/auspZ, its
// point count to auspAnz[k] (given for polygons, written for circles (20) and
// rectangles (4)). A type-3 hole refers to outline point a19 (counted from 1)
// of the nUmriss outline points. A hole count above kMaxAusp builds nothing;
// a hole whose point count or reference point lies outside its bounds gets no
// points. Both return -1; otherwise 0.
int UmrissAussparungen(int nausp, const int* ausptyp, const double* auspwerte, int* auspAnz, double* auspY,
                       double* auspZ, const double* yUmriss, const double* zUmriss, int nUmriss);

// 20 points of a circle; direction flag non-zero runs with positive angles.
int KreisPunkte(int richtung, double ym, double zm, double r, double* y, double* z);

// The complete outline of a section type with its holes. Mode 1 removes
// points closer than 0.001 to their predecessor (n then counts the points kept
// minus the extra points); mode 0 keeps n as built; other modes leave n alone.
// Type 4 and undefined types give n = 0 and no holes. y and z need room for
// kUmrissMaxPunkte points. -1 when a count lies outside the buffers.
int QuerUmriss(int qtyp, int weiterreichen, int anzahlWerte, const double* werte, int nausp, const int* ausptyp,
               const double* auspwerte, double* y, double* z, int& n, int& nZusatz, int* auspAnz, double* auspY,
               double* auspZ, int modus, int kappenseite, int zwischenpunkte);

// The 13 T-beam values recovered from its outline given as (y, z) pairs of
// layout 0 (10 points) or 1 (12 points, with subdivision).
int PlattenbalkenMasse(const double* paare, double* werte, int layout);

// Ring values: out[0] = 2 w3, out[1] = |w2|.
int KreisringMasse(const double* werte, double* out);
