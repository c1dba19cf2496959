#include "litocalc/LitoDerivedValues.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "litocalc/LitoRecord.h"
#include "materials/CMateHandler.h"

namespace {

// The friction coefficients of the beddings of the table, "Gleitlager" to
// "PTFE-beschichtete Folie auf Unterbeton".
constexpr double kFriction[] = {0.5, 1.75, 1.0, 0.6, 1.1, 0.8, 1.15};
// The minimum concrete (its place in the code's list) and the largest
// permissible crack width (mm) of the requirement classes 0 to 4.
constexpr int kClassConcrete[] = {0, 3, 3, 4, 4};
constexpr double kClassCap[] = {0.3, 0.2, 0.2, 0.2, 0.2};
constexpr int kClasses = 5;

bool In(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// The crack width the exposure classes allow: 0.2 for class 0, 0.3 for 1
// and 2; any other answer leaves the stored value.
void StartCrackWidth(LitoReportData& d, CQVIParser& parser) {
    const int k = d.m_expositionsKlassen.GetRissbreitenKlasse(d.HeaderNorm());
    if (k == 0)
        d.m_rissBem.ein.zulwk = CDouble(0.2, &parser);
    else if (k == 1 || k == 2)
        d.m_rissBem.ein.zulwk = CDouble(0.3, &parser);
}

void CapCrackWidth(LitoReportData& d, CQVIParser& parser, double cap) {
    CRissBem& r = d.m_rissBem;
    if (r.ein.zulwk.GetValue() > cap) r.ein.zulwk = CDouble(cap, &parser);
    if (r.ein.wk.m_plain && r.ein.wk.GetValue() < 0.001) r.ein.wk = CDouble(r.ein.zulwk.GetValue(), &parser);
}

}  // namespace

double LitoFrictionOfBedding(int id) {
    return id >= 0 && id < static_cast<int>(std::size(kFriction)) ? kFriction[id] : -1.0;
}

int LitoMinConcreteOfClass(int k) { return k >= 0 && k < kClasses ? kClassConcrete[k] : 0; }

double LitoCrackCapOfClass(int k) { return k >= 0 && k < kClasses ? kClassCap[k] : 0.3; }

std::vector<std::string> LitoBarNames() {
    std::vector<std::string> bars;
    mateHandler.OpenStandardDb(TRUE);
    mateHandler.GetObjectNames("Bewehrung", "Betonstahl", "DIN 488", bars);
    return bars;
}

int LitoShownBar(int id) {
    const std::size_t n = LitoBarNames().size();
    return In(id, n) ? id : In(4, n) ? 4 : 0;
}

void LitoDeriveCover(LitoReportData& d, CQVIParser& parser) {
    CRissBem& r = d.m_rissBem;
    const std::vector<std::string> bars = LitoBarNames();
    const int id = LitoShownBar(r.ein.DurchmesserID);
    const double ds = In(id, bars.size()) ? std::atof(bars[static_cast<std::size_t>(id)].c_str()) : 0.0;
    r.ein.cnom = CDouble(d.m_expositionsKlassen.GetCnom(d.HeaderNorm(), ds), &parser);
}

bool LitoDeriveCrackWidth(LitoReportData& d, CQVIParser& parser, bool replaceNegativeWater) {
    CRissBem& r = d.m_rissBem;
    bool waterKept = true;
    StartCrackWidth(d, parser);
    double cap = LitoCrackCapOfClass(r.ein.AnfKlasse);
    if (r.ein.Bauteil == 0) {
        const double h = r.ein.PlattenDicke.GetValue();
        if (r.ein.AnfKlasse > 2 && h > 0.01) {
            // The water pressure against the thickness.
            const double ratio = r.ein.HoeheWasser.GetValue() / h;
            const CExpositionsKlassen& x = d.m_expositionsKlassen;
            const bool aggressive = x.XD || x.XS || x.XF || x.XA || x.XM;
            if (ratio <= 10)
                cap = aggressive ? 0.15 : 0.2;
            else if (ratio > 15)
                cap = 0.1;
            else
                cap = 0.15;
        }
    } else if (r.ein.AnfKlasse > 0) {
        if (replaceNegativeWater && r.ein.HoeheWasser.GetValue() < -0.0001) {
            r.ein.HoeheWasser = CDouble(1.0, &parser);
            waterKept = false;
        }
        const double H = r.ein.WandHoehe.GetValue();
        if (std::fabs(H) > 0.001) {
            const double ratio = (r.ein.HoeheWasser.GetValue() - 0.25 * H) / H;
            cap = ratio <= 2.5 ? 0.2 : ratio <= 5 ? 0.15 : 0.1;
        } else {
            cap = 0.2;
        }
    }
    CapCrackWidth(d, parser, cap);
    return waterKept;
}

void LitoDeriveWhatIsNotStored(LitoReportData& d, CQVIParser& parser, QVDOMHANDLE riss) {
    if (!riss) return;
    CRissBem& r = d.m_rissBem;
    // Asked by their members, so that the keys stay those of the rows.
    const auto stored = [riss](CDouble RissEingabe::*member) {
        return QVDOM_HasAttr(riss, CRissBem::DeclarationOf(member)->key) != 0;
    };
    if (!stored(&RissEingabe::cnom)) LitoDeriveCover(d, parser);
    if (!stored(&RissEingabe::Reibung)) LitoDeriveFriction(d, parser);
    // A chosen crack width the file holds is the person's, whatever it is:
    // one outside its range is refused by the input check, which names it,
    // never replaced by the permissible one. Only a position without it
    // takes the permissible width.
    const bool wkStored = stored(&RissEingabe::wk);
    const CDouble storedWk = r.ein.wk;
    if (!stored(&RissEingabe::zulwk)) LitoDeriveCrackWidth(d, parser, false);
    if (wkStored)
        r.ein.wk = storedWk;
    else if (r.ein.wk.m_plain && r.ein.wk.GetValue() < 0.001)
        r.ein.wk = CDouble(r.ein.zulwk.GetValue(), &parser);
}

void LitoChosenCrackWidthFollows(LitoReportData& d, CQVIParser& parser) {
    CRissBem& r = d.m_rissBem;
    if (r.ein.wk.GetValue() > r.ein.zulwk.GetValue()) r.ein.wk = CDouble(r.ein.zulwk.GetValue(), &parser);
}

void LitoDeriveFriction(LitoReportData& d, CQVIParser& parser) {
    CRissBem& r = d.m_rissBem;
    if (r.ein.LagerungID != CRissBem::kOwnBedding && LitoFrictionOfBedding(r.ein.LagerungID) >= 0.0)
        r.ein.Reibung = CDouble(LitoFrictionOfBedding(r.ein.LagerungID), &parser);
}
