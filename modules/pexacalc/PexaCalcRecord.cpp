#include "pexacalc/PexaCalcRecord.h"

#include <algorithm>
#include <cstring>

#include "pexacalc/PexaRanges.h"

namespace {

template <class T, std::size_t N>
void fill(T (&a)[N], const T& v) {
    std::fill(a, a + N, v);
}

template <std::size_t N>
void zero(CDouble (&a)[N]) {
    for (CDouble& c : a) c = 0.0;
}

template <class T, std::size_t N>
void copy(T (&to)[N], const T (&from)[N]) {
    std::copy(from, from + N, to);
}

}  // namespace

PexaCalcRecord::PexaCalcRecord() {
    // Fields outside the reset list start as zero too.
    AsVorh = MassgLf = AsErh = AnzReihen = 0;
    fck = fcdGrenz = fyd = tau012 = tau02 = dm = asx0 = asy0 = 0.0;
    msdxOben = msdxUnten = msdyOben = msdyUnten = 0.0;
    asxErf = asyErf = asxErf2 = asyErf2 = ucrit = beta = vEdMax = kappa = vEdL = 0.0;
    rhol = rholx = rholy = rholMax = rhow = rhowMin = rhowErf = lw = sw = kappaA = vRdcta = u0 = vEd0 = 0.0;
    fill(AswReihe, 0.0), fill(uReihe, 0.0), fill(vEdReihe, 0.0), fill(lReihe, 0.0);
    taur = fakTau = kappa1 = kappa2 = kappa1g = kappa2g = 0.0;
    kcrit = hmi = hma = dri = dra = Dx = Dy = Dxbem = Dybem = dxSt = dySt = rStuetze = rKopf = 0.0;
    FallRs = Nicht1045 = links = rechts = oben = unten = quadrant = 0;
    dsb = dsd = Aload = Acrit = 0.0;
    fill(SalAus, 0.0);
    RsArt = RsAnzTeile = RsAnzSia = 0;
    fill(RsTeilAktiv, 0), fill(RsTeilX, 0.0), fill(RsTeilY, 0.0);
    fill(RsX, 0.0), fill(RsY, 0.0), fill(RsPktArt, 0), fill(RsPktAktiv, 0);
    fill(RsSiaX, 0.0), fill(RsSiaY, 0.0);
    fill(nic, 0), fill(nDges, 0);
    ls = ua = lEinbau = 0.0;
    nLeisten = nC = nD = 0;
    pGraph2D = nullptr;
    pGraph3D = nullptr;
    kopfMeldungGezeigt = false;
    Reset();
}

PexaCalcRecord::~PexaCalcRecord() = default;

PexaCalcRecord::PexaCalcRecord(const PexaCalcRecord& other) : PexaCalcRecord() { Assign(other); }

void PexaCalcRecord::Reset() {
    // The fields with a row take its value of a new record; the code and
    // the materials their defaults (the concrete's index 2 of the list).
    PexaResetRows(*this);
    Norm = kPexaDin1045_1;
    BetonID = 2;
    Ischub = 0;
    Neubem = 0;
    for (CDouble* c : {&Slf, &Sal, &Fehlf, &X, &Y}) *c = 0.0;
    // No load case and no opening (a new one is empty).
    zero(mx), zero(my), zero(mxy), zero(Ved), zero(faktdyn), zero(fakt), zero(Pressung);
    fill(Typaus, 0);
    fill(NeubemLf, 0);
    zero(Baus), zero(Daus), zero(Xaus), zero(Yaus);
    LastPkt = 0;
    Reserve = 0;
    Fund = 0;
    fill(ListenID, 0);
    ipktnr = ipktid = ipos = iNode = iUebDiff = 0;
    ResultText.clear();
    for (std::string& t : Lasttext) t.clear();
    vEd = vRdc = vRdmax = Asw = 0.0;
}

void PexaCalcRecord::Assign(const PexaCalcRecord& o) {
    Fall = o.Fall, BetonID = o.BetonID, BetontahlID = o.BetontahlID, Ischub = o.Ischub, IbTyp = o.IbTyp;
    AnzLf = o.AnzLf, Bdur = o.Bdur, Norm = o.Norm, Verstaerkung = o.Verstaerkung, Lage = o.Lage;
    Neubem = o.Neubem, Sauf = o.Sauf, Bolbild = o.Bolbild, voute = o.voute, Typ = o.Typ;
    Plattendicke = o.Plattendicke, cy = o.cy, cx = o.cx, Breite = o.Breite, Dicke = o.Dicke;
    KopfHoehe = o.KopfHoehe, KopfBreite = o.KopfBreite, KopfDicke = o.KopfDicke, Asx = o.Asx, Asy = o.Asy;
    Slf = o.Slf, Sal = o.Sal, Rd = o.Rd, Rb = o.Rb, Fehlf = o.Fehlf;
    copy(mx, o.mx), copy(my, o.my), copy(mxy, o.mxy), copy(Ved, o.Ved);
    copy(faktdyn, o.faktdyn), copy(fakt, o.fakt), copy(Pressung, o.Pressung);
    X = o.X, Y = o.Y, Lx = o.Lx, Ly = o.Ly, AnzAus = o.AnzAus;
    copy(Typaus, o.Typaus), copy(NeubemLf, o.NeubemLf);
    copy(Baus, o.Baus), copy(Daus, o.Daus), copy(Xaus, o.Xaus), copy(Yaus, o.Yaus);
    LastPkt = o.LastPkt, Reserve = o.Reserve, Fund = o.Fund;
    AsVorh = o.AsVorh, MassgLf = o.MassgLf, AsErh = o.AsErh, AnzReihen = o.AnzReihen;
    fck = o.fck, fcdGrenz = o.fcdGrenz, fyd = o.fyd, tau012 = o.tau012, tau02 = o.tau02, dm = o.dm;
    asx0 = o.asx0, asy0 = o.asy0;
    msdxOben = o.msdxOben, msdxUnten = o.msdxUnten, msdyOben = o.msdyOben, msdyUnten = o.msdyUnten;
    asxErf = o.asxErf, asyErf = o.asyErf, asxErf2 = o.asxErf2, asyErf2 = o.asyErf2;
    ucrit = o.ucrit, beta = o.beta, vEd = o.vEd, vRdc = o.vRdc, vRdmax = o.vRdmax, vEdMax = o.vEdMax;
    kappa = o.kappa, Asw = o.Asw, vEdL = o.vEdL;
    rhol = o.rhol, rholx = o.rholx, rholy = o.rholy, rholMax = o.rholMax, rhow = o.rhow, rhowMin = o.rhowMin;
    rhowErf = o.rhowErf;
    lw = o.lw, sw = o.sw;
    copy(AswReihe, o.AswReihe), copy(uReihe, o.uReihe), copy(vEdReihe, o.vEdReihe), copy(lReihe, o.lReihe);
    kappaA = o.kappaA, vRdcta = o.vRdcta, u0 = o.u0, vEd0 = o.vEd0;
    taur = o.taur, fakTau = o.fakTau, kappa1 = o.kappa1, kappa2 = o.kappa2, kappa1g = o.kappa1g;
    kappa2g = o.kappa2g;
    kcrit = o.kcrit, hmi = o.hmi, hma = o.hma, dri = o.dri, dra = o.dra;
    Dx = o.Dx, Dy = o.Dy, Dxbem = o.Dxbem, Dybem = o.Dybem, dxSt = o.dxSt, dySt = o.dySt;
    rStuetze = o.rStuetze, rKopf = o.rKopf, FallRs = o.FallRs, Nicht1045 = o.Nicht1045;
    links = o.links, rechts = o.rechts, oben = o.oben, unten = o.unten, quadrant = o.quadrant;
    dsb = o.dsb, dsd = o.dsd, Aload = o.Aload, Acrit = o.Acrit;
    copy(SalAus, o.SalAus);
    RsArt = o.RsArt, RsAnzTeile = o.RsAnzTeile;
    copy(RsTeilAktiv, o.RsTeilAktiv), copy(RsTeilX, o.RsTeilX), copy(RsTeilY, o.RsTeilY);
    copy(RsX, o.RsX), copy(RsY, o.RsY), copy(RsPktArt, o.RsPktArt), copy(RsPktAktiv, o.RsPktAktiv);
    RsAnzSia = o.RsAnzSia;
    copy(RsSiaX, o.RsSiaX), copy(RsSiaY, o.RsSiaY);
    copy(nic, o.nic), copy(nDges, o.nDges);
    ls = o.ls, ua = o.ua, nLeisten = o.nLeisten, nC = o.nC, nD = o.nD, lEinbau = o.lEinbau;
    copy(ListenID, o.ListenID);
    ipktnr = o.ipktnr, ipktid = o.ipktid, ipos = o.ipos, iNode = o.iNode, iUebDiff = o.iUebDiff;
    ResultText = o.ResultText;
    copy(Lasttext, o.Lasttext);
    pGraph2D = o.pGraph2D, pGraph3D = o.pGraph3D;
    kopfMeldungGezeigt = o.kopfMeldungGezeigt;
}

int PexaCalcRecord::LastfallAnzahl() const { return std::clamp(AnzLf, 0, kPexaMaxLastfaelle); }

int PexaCalcRecord::AussparungAnzahl() const { return std::clamp(AnzAus, 0, kPexaMaxAussparungen); }

void PexaCalcRecord::BindParser(CQVIParser* parser) {
    for (CDouble* c : {&Plattendicke, &cy, &cx, &Breite, &Dicke, &KopfHoehe, &KopfBreite, &KopfDicke, &Asx, &Asy,
                       &Slf, &Sal, &Rd, &Rb, &Fehlf, &X, &Y, &Lx, &Ly})
        c->m_parser = parser;
    for (CDouble* a : {mx, my, mxy, Ved, faktdyn, fakt, Pressung})
        for (int i = 0; i < kPexaMaxLastfaelle; ++i) a[i].m_parser = parser;
    for (CDouble* a : {Baus, Daus, Xaus, Yaus})
        for (int i = 0; i < kPexaMaxAussparungen; ++i) a[i].m_parser = parser;
}
