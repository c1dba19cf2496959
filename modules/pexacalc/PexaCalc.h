#pragma once
// The calculation of one punching-shear position on its record: materials
// and depths, per load case the bending design at the column and the check
// of the design code, the governing load case once more, and the summary.
#include <string>
#include <vector>

#include "pexacalc/PexaRecord.h"

// Results of the checks: 0 checked, 1 raising the longitudinal bars alone is
// not enough (reinforcement kind 0), kPexaAbbruch the check could not be
// made (message shown): the calculation stops.
constexpr int kPexaAbbruch = -1;

// Most raisings of the longitudinal bars by 0.5 % per load case, and most
// steps of 0.05 d of an outer-perimeter search (100 d).
constexpr int kPexaMaxErhoehungen = 2000;
constexpr int kPexaMaxSuchschritte = 2000;
// Rows of shear reinforcement the row tables hold besides the outer perimeter.
constexpr int kPexaMaxSchubreihen = 9;

// Returns 0 when calculated; 1 when the input was refused or a check could
// not be made (the message was shown; the results are not to be used).
int RechneDurchstanzen(PexaCalcRecord& r);
// The message refusing the input, or "" when the record can be calculated.
std::string PexaPruefeEingabe(const PexaEingabe& ein);
// Every count, index, dimension and load of the record outside its range, one
// message each (empty when all lie within): the module's input check refuses
// such a position before anything is calculated.
std::vector<std::string> PexaBereichsMeldungen(const PexaEingabe& ein);
// The concrete and steel of the record: an empty list of the code names the
// database, an index outside a list is named as the file has it with the
// list's range, a value of the database that is no positive number of the
// code tables' range is named; empty when both can be designed with.
std::string PexaMaterialMeldung(const PexaEingabe& ein);
void RechneMaterialwerte(PexaCalcRecord& r);
void RechneBiegung(const PexaEingabe& ein, PexaErgebnis& erg, int lf);
void RechneMindestmomente(const PexaEingabe& ein, PexaErgebnis& erg, double V);
// The summary of the governing load case into `ResultText`, lines ended by CR
// LF: the one text the results page shows. A check that does not hold opens
// it with its verdict and each failure; one that holds closes it with its verdict.
void SchreibeErgebnistext(const PexaEingabe& ein, PexaErgebnis& erg);
// What fails in the calculated record, one line each in the summary's words
// (the column face, the maximum resistance, raising the bars alone, stud rails
// that do not carry V_Sd); empty when nothing does.
std::vector<std::string> PexaVersagen(const PexaEingabe& ein, const PexaErgebnis& erg);
// Whether the calculated record passes: the design shear below the maximum
// resistance, also at the column face, and, where it exceeds the resistance
// without shear reinforcement, reinforcement found (stud rails that carry V_Sd).
bool PexaNachweisErfuellt(const PexaEingabe& ein, const PexaErgebnis& erg);
// The checks of the calculated record that do not hold, in the report's words
// (empty when it passes): the ones PexaNachweisErfuellt weighs.
std::vector<std::string> PexaNichtErfuellt(const PexaEingabe& ein, const PexaErgebnis& erg);

// The check at the column face failed (EC2 6.4.5 (3)): v_Ed,0 above v_Rd,max.
inline bool PexaAnschnittUeberschritten(const PexaErgebnis& erg) { return erg.u0 > 0.0 && erg.vEd0 > erg.vRdmax; }
// Without "Neubemessung" the check takes the entered bars; the bending design
// of the load case (its minimum moments, or every moment under EC2) needs
// more than they give (0.005 cm²/m, the printed precision, aside).
inline bool PexaBewehrungZuKlein(const PexaEingabe& ein, const PexaErgebnis& erg) {
    return !erg.Neubem && (erg.asxErf > ein.Asx.GetValue() + 0.005 || erg.asyErf > ein.Asy.GetValue() + 0.005);
}
// Raising the longitudinal bars alone was not enough (reinforcement kind 0).
inline bool PexaErhoehungReichtNicht(const PexaErgebnis& erg) { return erg.AnzReihen < 0; }

// DIN 1045 works with service loads and one global safety factor: its shear
// reinforcement, bent-up bars included, is designed at the steel stress
// beta_S / 1.75 (17.5.5, for punching 22.5.2.2). In MN/m², from the record's
// steel strength `fyd`, which holds beta_S itself for this code.
constexpr double kPexaSicherheit1045 = 1.75;
inline double PexaStahlspannung1045(const PexaErgebnis& erg) { return erg.fyd / kPexaSicherheit1045; }
// The nominal strength beta_WN of a DIN 1045 concrete (B 25: 25 MN/m²), in
// MN/m²: the bound 25 beta_WN / beta_S of the ratio (22.5.1.1) takes it, not
// the calculation strength beta_R the kernel designs with.
double PexaBetaWN1045(int betonId);

// The checks of one load case by design code: they read the input and write
// the results. The two that lay out stud rails take the whole record, since
// a rail pattern that does not hold the anchors is replaced in the input
// (OrdneDuebelleistenAn).
int PexaaNachweis(const PexaEingabe& ein, PexaErgebnis& erg, int lf);         // DIN 1045
int PexaaNachweis1045_1(PexaCalcRecord& r, int lf);                           // DIN 1045-1
int PexaaNachweisEC2(const PexaEingabe& ein, PexaErgebnis& erg, int lf);      // EC2, recommended values
int PexaaNachweisEC2NAD(const PexaEingabe& ein, PexaErgebnis& erg, int lf);   // German national annex
int PexaaNachweisEC2NAF(const PexaEingabe& ein, PexaErgebnis& erg, int lf);   // French national annex
int PexaaNachweisEC2NAGB(const PexaEingabe& ein, PexaErgebnis& erg, int lf);  // British national annex
int PexaaNachweisSIA262(PexaCalcRecord& r, int lf);                           // SIA 262

// Stud rails for the load F (beta x V), critical perimeter ui, outer perimeter
// ua found at the zone width lw. Returns 0.
int RechneDuebelleisten(PexaCalcRecord& r, double F, double ui, double ua, double lw);
void OrdneDuebelleistenAn(PexaCalcRecord& r);

// Stud rails: diameters [mm], anchor areas [mm²], the stud steel's design strength [MN/m²].
extern const int kDuebelDurchmesser[kPexaDuebel];
extern const int kDuebelFlaeche[kPexaDuebel];
constexpr double kDuebelFyd = 435.0;
// eta of the stud resistance from the mean effective depth [cm].
double DuebelEta(double dm);
// Patterns of rail arrangements: name and number of rails.
struct DuebelMuster {
    const char* name;
    int leisten;
};
// The first pattern of the column case's family and the number of patterns in it.
void DuebelFamilie(const PexaEingabe& ein, int& erstes, int& anzahl);
const DuebelMuster& DuebelMusterAt(int index);
