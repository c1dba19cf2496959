#include "pexacalc/PexaCalcRecord.h"

#include <algorithm>
#include <cstring>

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

void readDouble(QVDOMHANDLE e, const char* key, CDouble& value) { value = DomGetCDouble(e, key); }
void writeDouble(QVDOMHANDLE e, const char* key, CDouble& value) { DomSetCDouble(e, key, &value); }
int readInt(QVDOMHANDLE e, const char* key) { return QVDOM_GetInt32(e, key); }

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
    Fall = 0;
    BetonID = 2;
    BetontahlID = 0;
    Ischub = 0;
    IbTyp = 0;
    AnzLf = 0;
    Bdur = 0;
    Norm = 1;
    Verstaerkung = 0;
    Lage = 0;
    Neubem = 0;
    Sauf = 0;
    Bolbild = 0;
    voute = 0;
    Typ = 0;
    for (CDouble* c : {&Plattendicke, &cy, &cx, &Breite, &Dicke, &KopfHoehe, &KopfBreite, &KopfDicke, &Asx, &Asy,
                       &Slf, &Sal, &Rd, &Rb, &Fehlf, &X, &Y, &Lx, &Ly})
        *c = 0.0;
    zero(mx), zero(my), zero(mxy), zero(Ved), zero(faktdyn), zero(fakt), zero(Pressung);
    AnzAus = 0;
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

void PexaCalcRecord::ReadCompact(QVDOMHANDLE e) {
    if (!e) return;
    Fund = readInt(e, "Fund");
    LastPkt = readInt(e, "LastPkt");
    iNode = readInt(e, "iNode");
    iUebDiff = readInt(e, "iUebDiff");
    ipktid = readInt(e, "ipktid");
    ipktnr = readInt(e, "ipktnr");
    ipos = readInt(e, "ipos");
    Fall = readInt(e, "Fall");
    BetonID = readInt(e, "Btg");
    BetontahlID = readInt(e, "Stg");
    Ischub = readInt(e, "Ischub");
    IbTyp = readInt(e, "IbTyp");
    Bdur = readInt(e, "Bdur");
    Norm = readInt(e, "BemV");
    Verstaerkung = readInt(e, "StuV");
    Lage = readInt(e, "Lage");
    Neubem = readInt(e, "Neubem");
    Sauf = readInt(e, "Sauf");
    Bolbild = readInt(e, "Bolbild");
    voute = readInt(e, "Svout");
    Typ = readInt(e, "PlattenTyp");
    readDouble(e, "D", Plattendicke);
    readDouble(e, "Dboksi", cy);
    readDouble(e, "Dboeta", cx);
    readDouble(e, "Bst", Breite);
    readDouble(e, "Dst", Dicke);
    readDouble(e, "Hs", KopfHoehe);
    readDouble(e, "Lsx", KopfBreite);
    readDouble(e, "Lsy", KopfDicke);
    readDouble(e, "Asx", Asx);
    readDouble(e, "Asy", Asy);
    readDouble(e, "Slf", Slf);
    readDouble(e, "Sal", Sal);
    readDouble(e, "Rd", Rd);
    readDouble(e, "Rb", Rb);
    readDouble(e, "Fehlf", Fehlf);
    readDouble(e, "X", X);
    readDouble(e, "Y", Y);
    readDouble(e, "Lx", Lx);
    readDouble(e, "Ly", Ly);
    ResultText = QVDOM_GetString(e, "ResultText");

    // The children are counted; the record holds at most 20 load cases and 5 openings.
    int n = 0;
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(e, "Lasten"); c && n < kPexaMaxLastfaelle;
         c = QVDOM_FindNextChild(c, "Lasten"), ++n) {
        readDouble(c, "Mx", mx[n]);
        readDouble(c, "My", my[n]);
        readDouble(c, "Mxy", mxy[n]);
        readDouble(c, "Aufla", Ved[n]);
        readDouble(c, "Adyn", faktdyn[n]);
        readDouble(c, "Lfakt", fakt[n]);
        readDouble(c, "Pressung", Pressung[n]);
        NeubemLf[n] = readInt(c, "LfNeuBem");
        ListenID[n] = readInt(c, "ListenID");
        Lasttext[n] = QVDOM_GetString(c, "LastText");
    }
    AnzLf = n;
    n = 0;
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(e, "Aussparung"); c && n < kPexaMaxAussparungen;
         c = QVDOM_FindNextChild(c, "Aussparung"), ++n) {
        readDouble(c, "Baus", Baus[n]);
        readDouble(c, "Daus", Daus[n]);
        readDouble(c, "Xaus", Xaus[n]);
        readDouble(c, "Yaus", Yaus[n]);
        Typaus[n] = readInt(c, "Typaus");
    }
    AnzAus = n;
}

void PexaCalcRecord::WriteCompact(QVDOMHANDLE e) {
    if (!e) return;
    QVDOM_SetInt(e, "Fund", Fund);
    QVDOM_SetInt(e, "LastPkt", LastPkt);
    QVDOM_SetInt(e, "iNode", iNode);
    QVDOM_SetInt(e, "iUebDiff", iUebDiff);
    QVDOM_SetInt(e, "ipktid", ipktid);
    QVDOM_SetInt(e, "ipktnr", ipktnr);
    QVDOM_SetInt(e, "ipos", ipos);
    QVDOM_SetInt(e, "Fall", Fall);
    QVDOM_SetInt(e, "Btg", BetonID);
    QVDOM_SetInt(e, "Stg", BetontahlID);
    QVDOM_SetInt(e, "Ischub", Ischub);
    QVDOM_SetInt(e, "IbTyp", IbTyp);
    QVDOM_SetInt(e, "Lf", LastfallAnzahl());
    QVDOM_SetInt(e, "Bdur", Bdur);
    QVDOM_SetInt(e, "BemV", Norm);
    QVDOM_SetInt(e, "StuV", Verstaerkung);
    QVDOM_SetInt(e, "Lage", Lage);
    QVDOM_SetInt(e, "Neubem", Neubem);
    QVDOM_SetInt(e, "Sauf", Sauf);
    QVDOM_SetInt(e, "Bolbild", Bolbild);
    QVDOM_SetInt(e, "Svout", voute);
    QVDOM_SetInt(e, "PlattenTyp", Typ);
    QVDOM_SetInt(e, "Naus", AussparungAnzahl());
    writeDouble(e, "D", Plattendicke);
    writeDouble(e, "Dboksi", cy);
    writeDouble(e, "Dboeta", cx);
    writeDouble(e, "Bst", Breite);
    writeDouble(e, "Dst", Dicke);
    writeDouble(e, "Hs", KopfHoehe);
    writeDouble(e, "Lsx", KopfBreite);
    writeDouble(e, "Lsy", KopfDicke);
    writeDouble(e, "Asx", Asx);
    writeDouble(e, "Asy", Asy);
    writeDouble(e, "Slf", Slf);
    writeDouble(e, "Sal", Sal);
    writeDouble(e, "Rd", Rd);
    writeDouble(e, "Rb", Rb);
    writeDouble(e, "Fehlf", Fehlf);
    writeDouble(e, "X", X);
    writeDouble(e, "Y", Y);
    writeDouble(e, "Lx", Lx);
    writeDouble(e, "Ly", Ly);
    QVDOM_SetString(e, "ResultText", ResultText);
    QVDOM_DeleteAllElements(e, "Lasten");
    for (int i = 0; i < LastfallAnzahl(); ++i) {
        const QVDOMHANDLE c = QVDOM_AddChildElement(e, "Lasten");
        writeDouble(c, "Mx", mx[i]);
        writeDouble(c, "My", my[i]);
        writeDouble(c, "Mxy", mxy[i]);
        writeDouble(c, "Aufla", Ved[i]);
        writeDouble(c, "Adyn", faktdyn[i]);
        writeDouble(c, "Lfakt", fakt[i]);
        writeDouble(c, "Pressung", Pressung[i]);
        QVDOM_SetInt(c, "LfNeuBem", NeubemLf[i]);
        QVDOM_SetInt(c, "ListenID", ListenID[i]);
        QVDOM_SetString(c, "LastText", Lasttext[i]);
    }
    QVDOM_DeleteAllElements(e, "Aussparung");
    for (int i = 0; i < AussparungAnzahl(); ++i) {
        const QVDOMHANDLE c = QVDOM_AddChildElement(e, "Aussparung");
        writeDouble(c, "Baus", Baus[i]);
        writeDouble(c, "Daus", Daus[i]);
        writeDouble(c, "Xaus", Xaus[i]);
        writeDouble(c, "Yaus", Yaus[i]);
        QVDOM_SetInt(c, "Typaus", Typaus[i]);
    }
}
