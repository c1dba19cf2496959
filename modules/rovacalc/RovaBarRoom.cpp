#include "rovacalc/RovaBarRoom.h"

#include <cmath>
#include <utility>
#include <vector>

#include "frame/InputRange.h"
#include "kernel/MaterialWerte.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaText.h"
#include "system/FormatText.h"

namespace {

using Rand = CRovaCalcData::QData::S_Rand;

// What a part of the room is made of, and how much it takes (cm).
struct Room {
    std::string what;
    double need = 0.0;
};

// A dimension and the rooms it must exceed; the message names the largest.
class Dimension {
public:
    Dimension(std::string name, double value) : m_name(std::move(name)), m_value(value) {}
    void Add(Room room) {
        if (!room.what.empty()) m_rooms.push_back(std::move(room));
    }
    std::string Message() const {
        const Room* largest = nullptr;
        for (const Room& r : m_rooms)
            if (!largest || r.need > largest->need) largest = &r;
        if (!largest) return {};
        // Sums of tenths of a millimetre, as typed: no binary residue in the message.
        const double need = std::round(largest->need * 1e6) / 1e6;
        return TooSmallForItsBars(m_name, m_value, largest->what, need, "cm");
    }

private:
    std::string m_name;
    double m_value;
    std::vector<Room> m_rooms;
};

// The room one record's bars take from its edge inwards: edge distance plus bar.
double depthOf(const Rand& r) { return r.c + r.durchmesser * 0.1; }

// Bars at both ends of their edge: at the corners, or two or more spread over it.
bool atBothEnds(const Rand& r) { return r.verteilung == 3 || (r.verteilung == 4 && r.anzahl >= 2); }

std::string roomText(int kind, const Rand& r) {
    return FormatTextV(RovaText("Randabstand c + Ø der Kante %s"), RovaEdgeLabel(kind, r.kante));
}

// The room across the edges given, the records on them together.
Room across(int kind, const std::vector<Rand>& records, std::initializer_list<int> edges) {
    Room room;
    for (const Rand& r : records)
        for (int e : edges)
            if (r.kante == e) {
                room.what += (room.what.empty() ? "" : " + ") + roomText(kind, r);
                room.need += depthOf(r);
            }
    return room;
}

// The room along the record's edge: from each end that holds a bar.
Room along(int kind, const Rand& r) {
    if (!atBothEnds(r)) return {roomText(kind, r), depthOf(r)};
    return {FormatTextV(RovaText("2 × (%s)"), roomText(kind, r)), 2.0 * depthOf(r)};
}

double value(const std::vector<CDouble>& values, std::size_t i) {
    return i < values.size() ? values[i].GetValue() : 0.0;
}

// Plate mode: the deepest layer of each face, cover plus bar, both faces together.
std::string plateMessage(const RovaInput& d) {
    struct Lage {
        const char* name;
        const CDouble* deckung;
        int stab;
    };
    const Lage unten[2] = {{"unten u", &d.m_deck_unten_u, d.m_durch_unten_u},
                           {"unten v", &d.m_deck_unten_v, d.m_durch_unten_v}};
    const Lage oben[2] = {{"oben u", &d.m_deck_oben_u, d.m_durch_oben_u}, {"oben v", &d.m_deck_oben_v, d.m_durch_oben_v}};
    auto deepest = [](const Lage (&face)[2]) {
        Room room;
        for (const Lage& l : face) {
            const double need = l.deckung->GetValue() + HoleStabDurchmesser(l.stab, 0, 1);
            if (room.what.empty() || need > room.need)
                room = {FormatTextV(RovaText("Betondeckung %s + Ø %s"), RovaText(l.name), RovaText(l.name)), need};
        }
        return room;
    };
    const Room u = deepest(unten), o = deepest(oben);
    Dimension hoehe(RovaText("Höhe"), value(d.m_MassLiniendaten, 0));
    hoehe.Add({u.what + " + " + o.what, u.need + o.need});
    return hoehe.Message();
}

std::string rectangleMessage(const RovaInput& d) {
    const int kind = d.m_Querschnitt;
    // Edges 1 and 3 run along the width, 0 and 2 along the height.
    Dimension hoehe(RovaText("Höhe"), value(d.m_MassLiniendaten, 0));
    Dimension breite(RovaText("Breite"), value(d.m_MassLiniendaten, 1));
    hoehe.Add(across(kind, d.m_Rand, {1, 3}));
    breite.Add(across(kind, d.m_Rand, {0, 2}));
    for (const Rand& r : d.m_Rand) {
        if (r.kante == 0 || r.kante == 2) hoehe.Add(along(kind, r));
        if (r.kante == 1 || r.kante == 3) breite.Add(along(kind, r));
    }
    if (std::string m = hoehe.Message(); !m.empty()) return m;
    return breite.Message();
}

std::string tBeamMessage(const RovaInput& d) {
    const int kind = d.m_Querschnitt;
    // hpl, hvl, hs, bpl, bvl, bsl, bs, bsr, bvr, bpr, hvr, hpr
    auto m = [&d](std::size_t i) { return value(d.m_MassLiniendaten, i); };
    constexpr int kStegUnten = 9, kPlatteOben = 4;
    Dimension hoehe(RovaText("hpl + hvl + hs"), m(0) + m(1) + m(2));
    hoehe.Add(across(kind, d.m_Rand, {kStegUnten, kPlatteOben}));
    Dimension steg(RovaText("bs"), m(6));
    Dimension breite(RovaText("bpl + bvl + bsl + bs + bsr + bvr + bpr"), m(3) + m(4) + m(5) + m(6) + m(7) + m(8) + m(9));
    Dimension links(RovaText("hpl"), m(0));
    Dimension rechts(RovaText("hpr"), m(11));
    for (const Rand& r : d.m_Rand) {
        if (r.kante == kStegUnten) steg.Add(along(kind, r));
        if (r.kante == kPlatteOben) {
            breite.Add(along(kind, r));
            // Bars at both ends lie in the flange's ends.
            if (atBothEnds(r)) {
                links.Add({roomText(kind, r), depthOf(r)});
                rechts.Add({roomText(kind, r), depthOf(r)});
            }
        }
    }
    for (const Dimension* dim : {&hoehe, &steg, &breite, &links, &rechts})
        if (std::string message = dim->Message(); !message.empty()) return message;
    return {};
}

std::string roundMessage(const RovaInput& d) {
    const int kind = d.m_Querschnitt;
    const Rand* largest = nullptr;
    for (const Rand& r : d.m_Rand)
        if (!largest || depthOf(r) > depthOf(*largest)) largest = &r;
    if (!largest) return {};
    const double aussen = value(d.m_Liniendaten, 0);
    if (kind == CRovaCalcData::kKreis) {
        // The bars of opposite segments lie on one diameter.
        Dimension durchmesser(RovaText("Durchmesser"), aussen);
        durchmesser.Add({FormatTextV(RovaText("2 × (%s)"), roomText(kind, *largest)), 2.0 * depthOf(*largest)});
        return durchmesser.Message();
    }
    Dimension wand(RovaText("Wanddicke (Außendurchmesser − Innendurchmesser)/2"),
                   (aussen - value(d.m_Liniendaten, 1)) / 2.0);
    wand.Add({roomText(kind, *largest), depthOf(*largest)});
    return wand.Message();
}

}  // namespace

std::string RovaBarRoomMessage(const RovaInput& d) {
    // A dimension still open is named as that by the input check.
    for (const std::string& name : d.m_Namen)
        if (!name.empty()) return {};
    if (d.m_Flaebem != 0) return plateMessage(d);
    switch (d.m_Querschnitt) {
        case CRovaCalcData::kRechteck:
        case CRovaCalcData::kPlatte: return rectangleMessage(d);
        case CRovaCalcData::kPlattenbalken: return tBeamMessage(d);
        case CRovaCalcData::kKreis:
        case CRovaCalcData::kKreisring: return roundMessage(d);
        default: return {};
    }
}

std::string RovaSectionBarsMessage(const RovaInput& d) {
    for (const Rand& r : d.m_Rand)
        if (std::string message = RovaEdgeRecordValuesMessage(d, r); !message.empty()) return message;
    if (std::string message = RovaBarRoomMessage(d); !message.empty()) return message;
    return RovaEdgeReinforcementMessage(d);
}
