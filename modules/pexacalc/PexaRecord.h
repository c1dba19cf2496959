#pragma once
// The punching-shear calculation record: the input of one position (slab,
// column, column head, openings, load cases), the result block the
// calculation writes, the depths and head zones of the geometry, the stored
// perimeter outline and the stud-rail layout. Every data object of the module
// owns one record; the pages, the calculation and the report read it.
//
// Units: slab and column lengths, depths and perimeters in cm, spans in m,
// forces in kN, moments in kNm/m, ground pressure and EC2 shear stresses in
// kN/m², material strengths in MN/m², reinforcement in cm² or cm²/m.
#include <string>

#include "helpers/CDouble.h"
#include "helpers/DesignCodes.h"
#include "qvdom/qvdom.h"

class CQVIParser;
struct FieldRange;

// Design codes of the record's `Norm` (stored as the kernel's numbers).
inline constexpr DesignCode kPexaDin1045 = DesignCode::Din1045;
inline constexpr DesignCode kPexaDin1045_1 = DesignCode::Din1045_1;
inline constexpr DesignCode kPexaEc2 = DesignCode::Ec2;
inline constexpr DesignCode kPexaSia262 = DesignCode::Sia262;
// The template value of older builds; no code of its own.
inline constexpr DesignCode kPexaEcNaTemplate = StoredDesignCode(4);
inline constexpr DesignCode kPexaEc2De = DesignCode::Ec2De;
inline constexpr DesignCode kPexaEc2F = DesignCode::Ec2F;
inline constexpr DesignCode kPexaEc2Gb = DesignCode::Ec2Gb;

// Column cases of the record's `Fall`.
enum PexaFall {
    kFallRechteckInnen = 0,
    kFallRechteckRandD = 1,  // edge parallel to d
    kFallRechteckRandB = 2,  // edge parallel to b
    kFallRechteckEcke = 3,
    kFallKreisInnen = 4,
    kFallKreisRand = 5,
    kFallKreisEcke = 6,
    kFallWandecke = 7,
    kFallWandende = 8,
};

constexpr int kPexaMaxLastfaelle = 20;
constexpr int kPexaMaxAussparungen = 5;
constexpr int kPexaReihen = 10;     // row tables; entry 9 is the outer perimeter
constexpr int kPexaRsPunkte = 100;  // vertices of the stored outline (part p owns 10p..10p+6)
constexpr int kPexaSiaPunkte = 5;
constexpr int kPexaDuebel = 6;  // stud diameters 10, 12, 14, 16, 20, 25 mm

// What a position gives: read from its document, written back to it, shown
// and changed on the pages.
struct PexaEingabe {
    // Integer control block
    int Fall = 0;
    int BetonID = 0;
    int BetontahlID = 0;
    int Ischub = 0;
    int IbTyp = 0;  // 0 raise the longitudinal bars, 1 shear reinforcement only, 2 both, 3 stud rails
    int AnzLf = 0;  // as stored; see LastfallAnzahl
    int Bdur = 0;   // stud diameter index
    DesignCode Norm = kPexaDin1045_1;  // stored as the kernel's number
    int Verstaerkung = 0;
    int Lage = 0;
    int Sauf = 0;  // 0 45°, 1 60°, 2 vertical stirrups
    int Bolbild = 0;
    int voute = 0;
    int Typ = 0;  // 0 floor slab, 1 base slab

    // Formula numbers
    CDouble Plattendicke;
    CDouble cy;
    CDouble cx;
    CDouble Breite;
    CDouble Dicke;
    CDouble KopfHoehe;
    CDouble KopfBreite;
    CDouble KopfDicke;
    CDouble Asx;
    CDouble Asy;
    CDouble Rd;
    CDouble Rb;

    // Load cases
    CDouble mx[kPexaMaxLastfaelle];
    CDouble my[kPexaMaxLastfaelle];
    CDouble mxy[kPexaMaxLastfaelle];
    CDouble Ved[kPexaMaxLastfaelle];
    CDouble faktdyn[kPexaMaxLastfaelle];
    CDouble fakt[kPexaMaxLastfaelle];
    CDouble Pressung[kPexaMaxLastfaelle];

    CDouble X;
    CDouble Y;
    CDouble Lx;
    CDouble Ly;
    int AnzAus = 0;  // as stored; see AussparungAnzahl
    int Typaus[kPexaMaxAussparungen]{};
    int NeubemLf[kPexaMaxLastfaelle]{};  // per load case: design the bending reinforcement anew
    CDouble Baus[kPexaMaxAussparungen];
    CDouble Daus[kPexaMaxAussparungen];
    CDouble Xaus[kPexaMaxAussparungen];
    CDouble Yaus[kPexaMaxAussparungen];

    int LastPkt = 0;
    int Reserve = 0;  // the integer without key
    int Fund = 0;

    int ListenID[kPexaMaxLastfaelle]{};
    int ipktnr = 0;
    int ipktid = 0;
    int ipos = 0;
    int iNode = 0;
    int iUebDiff = 0;
    std::string Lasttext[kPexaMaxLastfaelle];

    // The counts as loops may use them: the stored counts held to the record's room.
    int LastfallAnzahl() const;
    int AussparungAnzahl() const;

    // The declaration of a number of "system" (PexaSystemFields); null for
    // another member. The pages' number cells take format, unit and range from it.
    static const FieldRange* DeclarationOf(CDouble PexaEingabe::*field);
    // The same for a number of each load case (PexaLoadCaseFields) and of
    // each opening (PexaOpeningFields).
    static const FieldRange* DeclarationOf(CDouble (PexaEingabe::*field)[kPexaMaxLastfaelle]);
    static const FieldRange* DeclarationOf(CDouble (PexaEingabe::*field)[kPexaMaxAussparungen]);
};

// What the calculation finds: the result block, the depths and head zones of
// the geometry, the stored perimeter outline the sketch draws and the
// stud-rail layout; never read from a document.
struct PexaErgebnis {
    int Neubem = 0;  // redesign flag of the load case calculated last
    CDouble Slf;
    CDouble Sal;
    CDouble Fehlf;

    // Result block
    int AsVorh = 0;
    // Each direction entered as 0, which the calculation takes as 0.5 % of
    // the effective depth over a 1 m strip (RechneMaterialwerte).
    bool AsxAngesetzt = false;
    bool AsyAngesetzt = false;
    int MassgLf = 0;
    int AsErh = 0;
    int AnzReihen = 0;
    double fck = 0.0;
    double fcdGrenz = 0.0;
    double fyd = 0.0;
    double tau012 = 0.0;
    double tau02 = 0.0;
    double dm = 0.0;
    double asx0 = 0.0;
    double asy0 = 0.0;
    double msdxOben = 0.0;
    double msdxUnten = 0.0;
    double msdyOben = 0.0;
    double msdyUnten = 0.0;
    double asxErf = 0.0;
    double asyErf = 0.0;
    double asxErf2 = 0.0;
    double asyErf2 = 0.0;
    double ucrit = 0.0;
    double beta = 0.0;
    double vEd = 0.0;
    double vRdc = 0.0;
    double vRdmax = 0.0;
    double vEdMax = 0.0;
    double kappa = 0.0;
    double Asw = 0.0;
    double vEdL = 0.0;
    double rhol = 0.0;
    double rholx = 0.0;
    double rholy = 0.0;
    double rholMax = 0.0;
    double rhow = 0.0;
    double rhowMin = 0.0;
    double rhowErf = 0.0;  // the shear reinforcement ratio the design needs before the minimum is taken (‰)
    double lw = 0.0;
    double sw = 0.0;
    double AswReihe[kPexaReihen]{};
    double uReihe[kPexaReihen]{};
    double vEdReihe[kPexaReihen]{};
    double lReihe[kPexaReihen]{};
    // The outer perimeter's reduction factor and reduced resistance (DIN 1045-1).
    double kappaA = 0.0;
    double vRdcta = 0.0;
    // The check at the column face (EC2 6.4.5 (3)): its perimeter u0 [cm] and
    // design shear stress v_Ed,0 [kN/m²]; 0 where the code has no such check.
    double u0 = 0.0;
    double vEd0 = 0.0;
    // SIA 262: what k_r of the check came from (4.3.6.2): the design moments
    // m_sd and the resisting moments m_Rd (held to 0.5 to 4 m_sd) of both
    // directions [kNm/m], r_y of each direction and the larger [m], and the
    // two terms k_r is the larger of, 1 / (0.45 + 0.9 r_y) and 1 / (1 + 2.2 d).
    struct SiaRotation {
        double msx = 0.0, msy = 0.0;
        double mRx = 0.0, mRy = 0.0;
        double ryx = 0.0, ryy = 0.0, ry = 0.0;
        double krRotation = 0.0, krMin = 0.0;
    } sia;
    // DIN 1045
    double taur = 0.0;
    double fakTau = 0.0;
    double kappa1 = 0.0;
    double kappa2 = 0.0;
    double kappa1g = 0.0;
    double kappa2g = 0.0;

    // Geometry (column case, depths, head zones)
    double kcrit = 0.0;
    double hmi = 0.0;
    double hma = 0.0;
    double dri = 0.0;
    double dra = 0.0;
    double Dx = 0.0;
    double Dy = 0.0;
    double Dxbem = 0.0;
    double Dybem = 0.0;
    double dxSt = 0.0;
    double dySt = 0.0;
    double rStuetze = 0.0;
    double rKopf = 0.0;
    int FallRs = 0;
    int Nicht1045 = 0;
    int links = 0;
    int rechts = 0;
    int oben = 0;
    int unten = 0;
    int quadrant = 0;
    double dsb = 0.0;
    double dsd = 0.0;
    double Aload = 0.0;
    double Acrit = 0.0;
    double SalAus[kPexaMaxAussparungen]{};

    // Stored perimeter outline
    int RsArt = 0;  // 0 circle or sector, 1 parts around the corners, 2 polygon around a circular column
    int RsAnzTeile = 0;
    int RsTeilAktiv[4]{};
    double RsTeilX[4]{};
    double RsTeilY[4]{};
    double RsX[kPexaRsPunkte]{};
    double RsY[kPexaRsPunkte]{};
    int RsPktArt[kPexaRsPunkte]{};
    int RsPktAktiv[kPexaRsPunkte]{};
    int RsAnzSia = 0;
    double RsSiaX[kPexaSiaPunkte]{};
    double RsSiaY[kPexaSiaPunkte]{};

    // Stud rails
    int nic[kPexaDuebel]{};
    double ls = 0.0;
    double ua = 0.0;
    int nLeisten = 0;
    int nC = 0;
    int nD = 0;
    int nDges[kPexaDuebel]{};
    double lEinbau = 0.0;
    std::string ResultText;

    // The column-head message is shown once per calculation.
    bool kopfMeldungGezeigt = false;
};

// One position's record in its two parts: the input (`ein`) the pages and
// the document fill and the results (`erg`) the calculation writes. The
// calculation's steps read the input as const and write the results; three
// write back into the input, each saying why: the assumed bars (Asx, Asy),
// a column head without height switched off (Verstaerkung) and the stud-rail
// pattern the next load case reads (Bolbild). The preview's graph controls
// are the data object's (CPexaData.h).
struct PexaCalcRecord {
    PexaEingabe ein;
    PexaErgebnis erg;

    // The reset values of the input (those with a row in PexaFields.h: the
    // row's value of a new record), no load case and no opening.
    PexaCalcRecord();
    // A record with every member at its initialiser (0, no text) instead of
    // the reset values: a scratch record whose user sets each member it reads.
    static PexaCalcRecord Leer() { return PexaCalcRecord(LeerTag{}); }

    // The input fields to their reset values, the summary results to 0.
    void Reset();
    // Every formula number of the input and results evaluates with this parser.
    void BindParser(CQVIParser* parser);

private:
    struct LeerTag {};
    explicit PexaCalcRecord(LeerTag) {}
};
using PexaRecord = PexaCalcRecord;
