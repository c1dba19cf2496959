#include "rovacalc/RovaShearBox.h"

#include <algorithm>
#include <cmath>

namespace {

// The T-beam's dimension values ("MassLiniendaten") the box takes.
constexpr std::size_t kHpl = 0, kHvl = 1, kHs = 2, kBsl = 5, kBs = 6, kBsr = 7;
// The divisor SIA 262 4.3.5 asks at least: t_eff <= d_m / 8.
constexpr int kSiaTeiler = 8;
constexpr int kKreisPunkte = 20;

double edge(const RovaInput& d, std::size_t i) {
    return i < d.m_Liniendaten.size() ? d.m_Liniendaten[i].GetValue() : 0.0;
}

double dim(const RovaInput& d, std::size_t i) {
    return i < d.m_MassLiniendaten.size() ? d.m_MassLiniendaten[i].GetValue() : 0.0;
}

}  // namespace

double RovaShearReferenceSize(const RovaInput& d) {
    switch (d.m_Querschnitt) {
        case CRovaCalcData::kRechteck: return std::min(edge(d, 0), edge(d, 1));
        case CRovaCalcData::kPlattenbalken: return std::min(dim(d, kBs), dim(d, kHpl) + dim(d, kHvl) + dim(d, kHs));
        case CRovaCalcData::kKreis:
        case CRovaCalcData::kKreisring: return edge(d, 0);
        default: return 0.0;
    }
}

int RovaShearDivisor(double dm, double teff) {
    if (!(dm > 0.0) || !(teff > 0.0)) return 0;
    const double n = dm / teff + 0.5;
    return n < 2147483647.0 ? static_cast<int>(n) : 2147483647;
}

bool RovaSiaWallTooThick(const RovaInput& d, int n, double teff) {
    if (!IsSia262(d.m_Norm)) return false;
    const double dm = RovaShearReferenceSize(d);
    // The wall shown to one place stands for the wall d_m / n it shows.
    return n < kSiaTeiler || (dm > 0.0 && teff > dm / kSiaTeiler + 1e-9);
}

bool RovaShearBoxPoints(const RovaInput& d, double teff, std::vector<double>& py, std::vector<double>& pz) {
    py.clear();
    pz.clear();
    // The centre line lies half the wall inside the outline.
    const double t = teff * 0.5;
    switch (d.m_Querschnitt) {
        case CRovaCalcData::kRechteck: {
            const double h = edge(d, 0), m = edge(d, 1) / 2 - t;
            py = {-m, -m, m, m};
            pz = {-t, t - h, t - h, -t};
            return true;
        }
        case CRovaCalcData::kPlattenbalken: {
            const double a = dim(d, kBs) / 2 - t, ht = dim(d, kHpl) + dim(d, kHvl) + dim(d, kHs), hs = dim(d, kHs);
            // The web's haunches widen the box towards the flange; a web of
            // no height has none.
            const double wl = hs > 0.0 ? dim(d, kBsr) * ht / hs : 0.0, wr = hs > 0.0 ? dim(d, kBsl) * ht / hs : 0.0;
            py = {-a, -a - wl, a + wr, a};
            pz = {-t, t - ht, t - ht, -t};
            return true;
        }
        case CRovaCalcData::kKreis:
        case CRovaCalcData::kKreisring: {
            const double r = edge(d, 0) / 2 - t;
            if (d.m_Querschnitt == CRovaCalcData::kKreisring && edge(d, 1) / 2 > r) return false;
            for (int i = 0; i < kKreisPunkte; ++i) {
                const double phi = i * 0.3141592653589793;
                py.push_back(r * std::sin(phi));
                pz.push_back(r * std::cos(phi));
            }
            return true;
        }
        default: return false;
    }
}

RovaShearBox RovaDesignShearBox(const RovaInput& d) {
    RovaShearBox box;
    box.dm = RovaShearReferenceSize(d);
    box.storedDivisor = box.divisor = d.m_SchubDm;
    box.storedTeff = box.teff = d.m_SchubTeff;
    box.py = d.m_SchubPX;
    box.pz = d.m_SchubPY;
    if (!(box.dm > 0.0) || !RovaSiaWallTooThick(d, d.m_SchubDm, d.m_SchubTeff)) return box;
    box.divisor = kSiaTeiler;
    box.teff = box.dm / kSiaTeiler;
    box.corrected = true;
    // A ring whose hole the centre line of that wall would cut has no box:
    // no points, which the calculation refuses.
    RovaShearBoxPoints(d, box.teff, box.py, box.pz);
    return box;
}
