#pragma once
// Design codes of the kernel and the concrete, reinforcing-steel and bar
// values per code, looked up afresh in the material databases on every call.
// Strengths and moduli in MN/m²; indices count from 0 in the name lists,
// which the material handler orders by priority.
#include <string>

#include "helpers/DesignCodes.h"

// Rows of the name tables of HoleMaterialNamen and HoleStabNamen.
constexpr int kMaxBetonNamen = 30;
constexpr int kMaxStahlNamen = 20;
constexpr int kNamenLaenge = 15;
constexpr int kMaxStaehle = 28;
constexpr int kMaxStabNamen = 15;

// The values of a concrete, by selector.
enum BetonWert {
    kBetonFck = 0,      // f_ck (DIN 1045: beta_R)
    kBetonFcd = 1,      // f_cd
    kBetonFcm = 2,      // f_cm
    kBetonEcm = 3,      // E_cm
    kBetonFctm = 4,     // f_ctm
    kBetonFctk005 = 5,  // 0.7 f_ctm
    kBetonFctk095 = 6,  // 1.3 f_ctm
    kBetonNull = 7,     // always 0
    kBetonTau = 8,      // DIN 1045-1: f_cd; SIA 262: tau_cd; else 0
    kBetonGammaC = 9,   // gamma_c (times k)
    kBetonEc0m = 10,    // E_c0m
};
// The values of a reinforcing steel, by selector.
enum StahlWert {
    kStahlFyd = 0,  // f_yd
    kStahlFyk = 1,  // f_yk
};

// One concrete value by selector (BetonWert).
// kriechmodell 0 ("Heft 525") makes E_cm of code 1 follow from f_cm. A grade
// index beyond the list takes the last grade. A non-positive partial factor
// in the database is refused with a message; the values that need it are 0.
double HoleBetonWert(int norm, int ibeton, int auswahl, int kriechmodell, int fertigteil, double k,
                     int aussergewoehnlich);
// One steel value by selector (StahlWert); other selectors 0.
double HoleStahlWert(int norm, int istahl, int auswahl, int aussergewoehnlich);
// Number of steels of the code, at most 28 (with a message when there are more).
int HoleAnzahlStaehle(int norm);
// At most 30 concrete and 20 steel names, each cut to 14 bytes; returns 0.
int HoleMaterialNamen(int norm, char beton[][kNamenLaenge], char stahl[][kNamenLaenge], int& anzBeton,
                      int& anzStahl);
// Index of the first entry equal to the name; 0 when absent.
int HoleBetonIndex(int norm, const std::string& name);
int HoleStahlIndex(int norm, const std::string& name);
// Name of a steel; " " outside the list. Returns 0.
int HoleStahlName(int norm, int istahl, std::string& name);

// Bars of DIN 488, independent of the design code. Area "As" as stored;
// 0 outside the list.
double HoleStabFlaeche(int istab);
// Diameter in mm, or cm when inCm is non-zero; 0 outside the list.
double HoleStabDurchmesser(int istab, int unbenutzt, int inCm);
// Name of a bar; returns it as an integer (mm), -1 and " " outside the list.
int HoleStabName(int istab, std::string& name);
// Index of the first bar whose diameter equals dm + 0.1 truncated; -1 when none.
int HoleStabIndex(double dm_mm);
// At most 15 bar names into rows of 3 bytes; returns the number written.
int HoleStabNamen(char namen[][3]);
