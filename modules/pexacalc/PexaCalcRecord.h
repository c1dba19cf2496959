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
class CQuorvis2D;
class CQuorvis3D;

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
constexpr int kPexaReihen = 10;       // row tables; entry 9 is the outer perimeter
constexpr int kPexaRsPunkte = 100;    // vertices of the stored outline (part p owns 10p..10p+6)
constexpr int kPexaSiaPunkte = 5;
constexpr int kPexaDuebel = 6;        // stud diameters 10, 12, 14, 16, 20, 25 mm

struct PexaCalcRecord {
    PexaCalcRecord();
    ~PexaCalcRecord();
    PexaCalcRecord(const PexaCalcRecord& other);
    PexaCalcRecord& operator=(const PexaCalcRecord& other) = delete;

    // The reset values of every field (those with a row in PexaRanges.h: the
    // row's value of a new record).
    void Reset();
    // Member-wise copy of every field.
    void Assign(const PexaCalcRecord& other);
    // Every formula number of the input evaluates with this parser.
    void BindParser(CQVIParser* parser);

    // The counts as loops may use them: the stored counts held to the record's room.
    int LastfallAnzahl() const;
    int AussparungAnzahl() const;

    // Integer control block
    int Fall;
    int BetonID;
    int BetontahlID;
    int Ischub;
    int IbTyp;    // 0 raise the longitudinal bars, 1 shear reinforcement only, 2 both, 3 stud rails
    int AnzLf;    // as stored; see LastfallAnzahl
    int Bdur;     // stud diameter index
    DesignCode Norm;  // stored as the kernel's number
    int Verstaerkung;
    int Lage;
    int Neubem;   // redesign flag of the load case calculated last
    int Sauf;     // 0 45°, 1 60°, 2 vertical stirrups
    int Bolbild;
    int voute;
    int Typ;      // 0 floor slab, 1 base slab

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
    CDouble Slf;
    CDouble Sal;
    CDouble Rd;
    CDouble Rb;
    CDouble Fehlf;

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
    int AnzAus;  // as stored; see AussparungAnzahl
    int Typaus[kPexaMaxAussparungen];
    int NeubemLf[kPexaMaxLastfaelle];  // per load case: design the bending reinforcement anew
    CDouble Baus[kPexaMaxAussparungen];
    CDouble Daus[kPexaMaxAussparungen];
    CDouble Xaus[kPexaMaxAussparungen];
    CDouble Yaus[kPexaMaxAussparungen];

    int LastPkt;
    int Reserve;  // the integer without key
    int Fund;

    // Result block
    int AsVorh;
    int MassgLf;
    int AsErh;
    int AnzReihen;
    double fck;
    double fcdGrenz;
    double fyd;
    double tau012;
    double tau02;
    double dm;
    double asx0;
    double asy0;
    double msdxOben;
    double msdxUnten;
    double msdyOben;
    double msdyUnten;
    double asxErf;
    double asyErf;
    double asxErf2;
    double asyErf2;
    double ucrit;
    double beta;
    double vEd;
    double vRdc;
    double vRdmax;
    double vEdMax;
    double kappa;
    double Asw;
    double vEdL;
    double rhol;
    double rholx;
    double rholy;
    double rholMax;
    double rhow;
    double rhowMin;
    double rhowErf;  // the shear reinforcement ratio the design needs before the minimum is taken (‰)
    double lw;
    double sw;
    double AswReihe[kPexaReihen];
    double uReihe[kPexaReihen];
    double vEdReihe[kPexaReihen];
    double lReihe[kPexaReihen];
    // The outer perimeter's reduction factor and reduced resistance (DIN 1045-1).
    double kappaA;
    double vRdcta;
    // The check at the column face (EC2 6.4.5 (3)): its perimeter u0 [cm] and
    // design shear stress v_Ed,0 [kN/m²]; 0 where the code has no such check.
    double u0;
    double vEd0;
    // DIN 1045
    double taur;
    double fakTau;
    double kappa1;
    double kappa2;
    double kappa1g;
    double kappa2g;

    // Geometry (column case, depths, head zones)
    double kcrit;
    double hmi;
    double hma;
    double dri;
    double dra;
    double Dx;
    double Dy;
    double Dxbem;
    double Dybem;
    double dxSt;
    double dySt;
    double rStuetze;
    double rKopf;
    int FallRs;
    int Nicht1045;
    int links;
    int rechts;
    int oben;
    int unten;
    int quadrant;
    double dsb;
    double dsd;
    double Aload;
    double Acrit;
    double SalAus[kPexaMaxAussparungen];

    // Stored perimeter outline
    int RsArt;  // 0 circle or sector, 1 parts around the corners, 2 polygon around a circular column
    int RsAnzTeile;
    int RsTeilAktiv[4];
    double RsTeilX[4];
    double RsTeilY[4];
    double RsX[kPexaRsPunkte];
    double RsY[kPexaRsPunkte];
    int RsPktArt[kPexaRsPunkte];
    int RsPktAktiv[kPexaRsPunkte];
    int RsAnzSia;
    double RsSiaX[kPexaSiaPunkte];
    double RsSiaY[kPexaSiaPunkte];

    // Stud rails
    int nic[kPexaDuebel];
    double ls;
    double ua;
    int nLeisten;
    int nC;
    int nD;
    int nDges[kPexaDuebel];
    double lEinbau;

    int ListenID[kPexaMaxLastfaelle];
    int ipktnr;
    int ipktid;
    int ipos;
    int iNode;
    int iUebDiff;
    std::string ResultText;
    std::string Lasttext[kPexaMaxLastfaelle];

    // The preview's graph controls the sketch draws into (not owned).
    CQuorvis2D* pGraph2D;
    CQuorvis3D* pGraph3D;

    // The column-head message is shown once per calculation.
    bool kopfMeldungGezeigt;
};
