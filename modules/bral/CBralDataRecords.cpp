// The records of a corbel position and their elements: geometry ("geom"),
// loads ("last"), chosen reinforcement ("bewe") and materials ("mate").
#include "bral/CBralData.h"
#include "materials/MaterialReference.h"

namespace {

// One stored key of a record: an integer, a text or a formula number. The
// tables hold the keys in document order; a missing key reads as 0 or "".
template <class R>
struct Field {
    const char* key;
    int R::*integer;
    std::string R::*text;
    CDouble R::*number;
};

template <class R>
constexpr Field<R> I(const char* key, int R::*member) {
    return {key, member, nullptr, nullptr};
}

template <class R>
constexpr Field<R> T(const char* key, std::string R::*member) {
    return {key, nullptr, member, nullptr};
}

template <class R>
constexpr Field<R> D(const char* key, CDouble R::*member) {
    return {key, nullptr, nullptr, member};
}

using G = CBralData::BralGeom;
using L = CBralData::BralLast;
using B = CBralData::BralBewe;

const Field<G> kGeomFields[] = {
    I<G>("mitkonsole", &G::mitkonsole),
    I<G>("mitbalken", &G::mitbalken),
    T<G>("bral_bez", &G::bral_bez),
    T<G>("balk_bez", &G::balk_bez),
    D<G>("breite_s", &G::breite_s),
    D<G>("dicke_s", &G::dicke_s),
    D<G>("delta_s", &G::delta_s),
    D<G>("hno_s", &G::hno_s),
    D<G>("aufh", &G::aufh),
    D<G>("hoehea_k", &G::hoehea_k),
    D<G>("hoehev_k", &G::hoehev_k),
    D<G>("dicke_k", &G::dicke_k),
    D<G>("ausk_k", &G::ausk_k),
    D<G>("dicke_l", &G::dicke_l),
    D<G>("breite_l", &G::breite_l),
    D<G>("hoehe_l", &G::hoehe_l),
    D<G>("a_k", &G::a_k),
    D<G>("a_b", &G::a_b),
    D<G>("breite_b", &G::breite_b),
    D<G>("hoehe_t", &G::hoehe_t),
    D<G>("hoehe_b", &G::hoehe_b),
    D<G>("ausk_b", &G::ausk_b),
    D<G>("voute_b", &G::voute_b),
    D<G>("hso_k", &G::hso_k),
    D<G>("hss_k", &G::hss_k),
    D<G>("hs_s", &G::hs_s),
    D<G>("hs_b", &G::hs_b),
    D<G>("dsn_k", &G::dsn_k),
    D<G>("dsn_b", &G::dsn_b),
    D<G>("sap", &G::sap),
    D<G>("sdsn", &G::sdsn),
};

const Field<L> kLastFields[] = {
    I<L>("nr", &L::nr),
    T<L>("nameg", &L::nameg),
    T<L>("nameq", &L::nameq),
    D<L>("gamg", &L::gamg),
    D<L>("gamq", &L::gamq),
    D<L>("fvg", &L::fvg),
    D<L>("fhg", &L::fhg),
    D<L>("fvq", &L::fvq),
    D<L>("fhq", &L::fhq),
    T<L>("snameg", &L::snameg),
    T<L>("snameq", &L::snameq),
    D<L>("sfvg", &L::sfvg),
    D<L>("smg", &L::smg),
    D<L>("sfvq", &L::sfvq),
    D<L>("smq", &L::smq),
};

const Field<B> kBeweFields[] = {
    I<B>("vb", &B::vb),
    I<B>("bewe_aus", &B::bewe_aus),
    D<B>("doz", &B::doz),
    D<B>("asoz", &B::asoz),
    D<B>("duz", &B::duz),
    D<B>("asuz", &B::asuz),
    D<B>("ds", &B::ds),
    D<B>("ass", &B::ass),
    D<B>("dv", &B::dv),
    D<B>("asv", &B::asv),
    D<B>("dh", &B::dh),
    D<B>("ash", &B::ash),
    D<B>("dhs", &B::dhs),
    D<B>("ashs", &B::ashs),
};

template <class Rec, std::size_t N>
void readFields(QVDOMHANDLE e, Rec& r, const Field<Rec> (&fields)[N]) {
    for (const Field<Rec>& f : fields) {
        if (f.integer)
            r.*f.integer = static_cast<int>(QVDOM_GetInt(e, f.key));
        else if (f.text)
            r.*f.text = QVDOM_GetString(e, f.key);
        else
            (r.*f.number).ReadDom(e, f.key);
    }
}

template <class Rec, std::size_t N>
void writeFields(QVDOMHANDLE e, Rec& r, const Field<Rec> (&fields)[N]) {
    for (const Field<Rec>& f : fields) {
        if (f.integer)
            QVDOM_SetInt(e, f.key, r.*f.integer);
        else if (f.text)
            QVDOM_SetString(e, f.key, r.*f.text);
        else
            DomSetCDouble(e, f.key, &(r.*f.number));
    }
}

template <class Rec, std::size_t N>
void resetFields(Rec& r, const Field<Rec> (&fields)[N]) {
    for (const Field<Rec>& f : fields) {
        if (f.integer)
            r.*f.integer = 0;
        else if (f.text)
            (r.*f.text).clear();
        else
            (r.*f.number).Reset();
    }
}

template <class Rec, std::size_t N>
std::vector<CDouble*> numbersOf(Rec& r, const Field<Rec> (&fields)[N]) {
    std::vector<CDouble*> numbers;
    for (const Field<Rec>& f : fields)
        if (f.number) numbers.push_back(&(r.*f.number));
    return numbers;
}

}  // namespace

void CBralData::BralGeom::ReadData(QVDOMHANDLE element) { readFields(element, *this, kGeomFields); }
void CBralData::BralGeom::WriteData(QVDOMHANDLE element) { writeFields(element, *this, kGeomFields); }
void CBralData::BralGeom::Reset() { resetFields(*this, kGeomFields); }
std::vector<CDouble*> CBralData::BralGeom::Numbers() { return numbersOf(*this, kGeomFields); }

void CBralData::BralLast::ReadData(QVDOMHANDLE element) { readFields(element, *this, kLastFields); }
void CBralData::BralLast::WriteData(QVDOMHANDLE element) { writeFields(element, *this, kLastFields); }
void CBralData::BralLast::Reset() { resetFields(*this, kLastFields); }
std::vector<CDouble*> CBralData::BralLast::Numbers() { return numbersOf(*this, kLastFields); }

void CBralData::BralBewe::ReadData(QVDOMHANDLE element) { readFields(element, *this, kBeweFields); }
void CBralData::BralBewe::WriteData(QVDOMHANDLE element) { writeFields(element, *this, kBeweFields); }
void CBralData::BralBewe::Reset() { resetFields(*this, kBeweFields); }
std::vector<CDouble*> CBralData::BralBewe::Numbers() { return numbersOf(*this, kBeweFields); }

void CBralData::BralMate::ReadData(QVDOMHANDLE input) {
    const QVDOMHANDLE e = QVDOM_FindFirstChild(input, "mate");
    if (!e) return;
    DomGetMaterialRef(e, "beton_konsole", nullptr, &beton_konsole_gruppe, &beton_konsole, nullptr, TRUE);
    DomGetMaterialRef(e, "beton_balken", nullptr, &beton_balken_gruppe, &beton_balken, nullptr, TRUE);
    DomGetMaterialRef(e, "betonstahl_konsole", nullptr, nullptr, &betonstahl_konsole, nullptr, TRUE);
    DomGetMaterialRef(e, "betonstahl_balken", nullptr, nullptr, &betonstahl_balken, nullptr, TRUE);
}

void CBralData::BralMate::WriteData(QVDOMHANDLE input, NormCode norm) {
    QVDOMHANDLE e = QVDOM_FindFirstChild(input, "mate");
    if (!e) e = QVDOM_AddChildElement(input, "mate");
    DomSetMaterialRef(e, "beton_konsole", "Beton", beton_konsole_gruppe, beton_konsole, norm, "");
    DomSetMaterialRef(e, "beton_balken", "Beton", beton_balken_gruppe, beton_balken, norm, "");
    DomSetMaterialRef(e, "betonstahl_konsole", "Stahl", "Betonstahl", betonstahl_konsole, norm, "");
    DomSetMaterialRef(e, "betonstahl_balken", "Stahl", "Betonstahl", betonstahl_balken, norm, "");
}

void CBralData::BralMate::Reset() {
    beton_konsole_gruppe.clear();
    beton_konsole.clear();
    beton_balken_gruppe.clear();
    beton_balken.clear();
    betonstahl_konsole.clear();
    betonstahl_balken.clear();
}
