#pragma once
// The fields of a corbel position, each one row written once: the geometry
// ("geom"), the loads ("last") and the chosen reinforcement ("bewe"). A row
// names the member it fills and its declaration (key, name, unit, the print
// format of the pages' cells, its plausible range and where the range comes
// from, the value of a new record).
//
// The records are written over the type of their numbers: the module's
// pages hold formula numbers (CDouble), the calculation the plain values the
// position stores beside them (double). Both read, write and check their
// record through the same rows (GeomRows<Number>() ...), so a key, its
// unit, format and range stand in one place: the dialog's binder, the pages'
// cells, the input check, the calculation's reading and the report's units
// come from it.
#include <span>
#include <string>

#include "frame/RecordBinder.h"
#include "helpers/CDouble.h"
#include "helpers/FieldRange.h"

namespace bralcalc {

// Geometry, element "geom". Lengths cm, "aufh" %, strut inclinations
// degrees, safety factors without unit.
template <class Number>
struct GeomRecord {
    int mitkonsole = 0;  // the corbel is designed
    int mitbalken = 0;   // the notched beam end is designed
    std::string bral_bez, balk_bez;
    Number breite_s{}, dicke_s{}, delta_s{}, hno_s{}, aufh{};    // column: widths in X and Y, offset, height above, suspension share
    Number hoehea_k{}, hoehev_k{}, dicke_k{}, ausk_k{};          // corbel: heights at the face and the free end, width, projection
    Number dicke_l{}, breite_l{}, hoehe_l{};                     // bearing plate: widths in Y and X, thickness
    Number a_k{}, a_b{};                                         // load distances of corbel and notch
    Number breite_b{}, hoehe_t{}, hoehe_b{}, ausk_b{}, voute_b{};  // beam width and height; notch height, length, haunch
    Number hso_k{}, hss_k{}, hs_s{}, hs_b{};                     // static depth additions d2, d3, d1 and the beam's
    Number dsn_k{}, dsn_b{};                                     // strut inclinations
    Number sap{}, sdsn{};                                        // safety factors: bearing pressure, strut
};

// Loads, element "last": forces kN, moments kNm.
template <class Number>
struct LastRecord {
    int nr = 0;  // kept for the document
    std::string nameg, nameq;
    Number gamg{}, gamq{};              // partial safety factors
    Number fvg{}, fhg{}, fvq{}, fhq{};  // vertical and horizontal forces, permanent and variable
    std::string snameg, snameq;         // the column loads ("Stütze")
    Number sfvg{}, smg{}, sfvq{}, smq{};
};

// Chosen reinforcement, element "bewe": diameters mm, areas cm².
template <class Number>
struct BeweRecord {
    int vb = 0;          // bond zone ("Verbundbereich")
    int bewe_aus = 0;    // switch of the control-values page
    Number doz{}, asoz{};  // corbel: upper tie; beam: lower tie in the notch
    Number duz{}, asuz{};  // corbel: lower tie; beam: tie in the beam
    Number ds{}, ass{};    // corbel: inclined suspension; beam: suspension
    Number dv{}, asv{};    // vertical stirrups
    Number dh{}, ash{};    // horizontal stirrups
    Number dhs{}, ashs{};  // corbel: horizontal stirrups over the corbel; beam: upper tie in the notch
};

// The rows of each record in document order; Number is CDouble (the
// module's records) or double (the calculation's).
template <class Number>
const RecordBinder<GeomRecord<Number>>& GeomRows();
template <class Number>
const RecordBinder<LastRecord<Number>>& LastRows();
template <class Number>
const RecordBinder<BeweRecord<Number>>& BeweRows();

// The geometry with the values its formula numbers stand for, as the
// calculation reads them: what the dialog's record draws its sketches from.
GeomRecord<double> PlainGeometry(const GeomRecord<CDouble>& geom);

// The declarations of the three records' rows in table order: geometry,
// loads, reinforcement.
std::span<const FieldRange> BralFields();

}  // namespace bralcalc
