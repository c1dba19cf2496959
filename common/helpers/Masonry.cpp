#include "helpers/Masonry.h"

namespace {

// fk = 2.67 sigma0, the conversion DIN 1053-100 uses.
constexpr double kFkPerSigma0 = 2.67;
constexpr NormCode kDin1053 = 9;

// DIN 1053-1 basic values sigma0 by unit strength class (row) and mortar.
// Columns: MG I, II, IIa, III, IIIa, thin-bed, LM 21, LM 36; 0 = no value.
constexpr double kClasses1053[] = {2, 4, 6, 8, 12, 20, 28, 36, 48, 60};
constexpr double kSigma0[10][8] = {
    {0.3, 0.5, 0.5, 0.0, 0.0, 0.6, 0.5, 0.5}, {0.4, 0.7, 0.8, 0.9, 0.0, 1.1, 0.7, 0.8},
    {0.5, 0.9, 1.0, 1.2, 0.0, 1.5, 0.7, 0.9}, {0.6, 1.0, 1.2, 1.4, 0.0, 2.0, 0.8, 1.0},
    {0.8, 1.2, 1.6, 1.8, 1.9, 2.2, 0.9, 1.1}, {1.0, 1.6, 1.9, 2.4, 3.0, 3.2, 0.9, 1.1},
    {0.0, 1.8, 2.3, 3.0, 3.5, 3.7, 0.9, 1.1}, {0.0, 0.0, 0.0, 3.5, 4.0, 0.0, 0.0, 0.0},
    {0.0, 0.0, 0.0, 4.0, 4.5, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 4.5, 5.0, 0.0, 0.0, 0.0}};

// DIN 1053-100: fk of natural-stone masonry by row (quality class and stone
// strength) and mortar group MG I, II, IIa, III.
constexpr double kFkStone[12][4] = {{0.6, 1.5, 2.4, 3.6},  {0.9, 1.8, 2.7, 4.2},   {1.2, 2.7, 4.2, 5.4},
                                    {1.8, 3.3, 4.8, 6.0},  {1.5, 4.5, 6.0, 7.5},   {2.1, 6.0, 7.5, 10.5},
                                    {3.0, 7.5, 9.0, 12.0}, {1.2, 2.0, 2.5, 3.0},   {1.8, 3.0, 3.6, 4.5},
                                    {3.6, 6.0, 7.5, 9.0},  {6.0, 10.5, 12.0, 15.0}, {9.0, 13.5, 16.5, 21.0}};

// DIN 1053-100: fk of masonry of manufactured units by strength class.
// Columns: MG I, II, IIa, III, IIIa, LM 21, LM 36; 0 = no value.
constexpr double kClasses100[] = {2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60};
constexpr double kFkUnits[12][7] = {
    {0.9, 1.5, 1.5, 0.0, 0.0, 1.5, 1.5},   {1.2, 2.2, 2.5, 2.8, 0.0, 2.2, 2.5},  {1.5, 2.8, 3.1, 3.7, 0.0, 2.2, 2.8},
    {1.8, 3.1, 3.7, 4.4, 0.0, 2.5, 3.1},   {2.2, 3.4, 4.4, 5.0, 0.0, 2.7, 3.3},  {2.5, 3.7, 5.0, 5.6, 6.0, 2.8, 3.4},
    {2.8, 4.4, 5.5, 6.6, 7.7, 2.8, 3.4},   {3.1, 5.0, 6.0, 7.5, 9.4, 2.8, 3.4},  {0.0, 5.6, 7.2, 9.4, 11.0, 2.8, 3.4},
    {0.0, 0.0, 0.0, 11.0, 12.5, 0.0, 0.0}, {0.0, 0.0, 0.0, 12.5, 14.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 14.0, 15.5, 0.0, 0.0}};

// Row of an exact class match; any other number reads the row of class 2.
template <std::size_t N>
int ClassRow(const double (&classes)[N], double strength) {
    for (std::size_t i = 0; i < N; ++i)
        if (classes[i] == strength) return static_cast<int>(i);
    return 0;
}

double Sigma0Din1053(int method, double m, int mortarType, int group) {
    if (method == 0) {
        // Strength from a suitability test: sigma0 as a fraction of it.
        if (m >= 1 && m <= 9) return 0.35 * m;
        if (m >= 11 && m <= 13) return 0.32 * m;
        if (m >= 16 && m <= 25) return 0.30 * m;
        return 0.0;
    }
    if (method != 1) return 0.0;
    int column;
    if (mortarType == 0 && group >= 0 && group <= 4)
        column = group;
    else if (mortarType == 1)
        column = 5;
    else if (mortarType == 2 && (group == 0 || group == 1))
        column = 6 + group;
    else
        return 0.0;
    return kSigma0[ClassRow(kClasses1053, m)][column];
}

double FkNaturalStone(double s, int group, int qualityClass) {
    int row = 0;
    switch (qualityClass) {
        case 0:  // N1
            row = s >= 50 ? 1 : 0;
            break;
        case 1:  // N2
            row = s >= 50 ? 3 : s >= 20 ? 2 : 0;
            break;
        case 2:  // N3
            row = s >= 100 ? 6 : s >= 50 ? 5 : s >= 20 ? 4 : 0;
            break;
        case 3:  // N4
            row = s >= 100 ? 11 : s >= 50 ? 10 : s >= 20 ? 9 : s >= 10 ? 8 : s >= 5 ? 7 : 0;
            break;
        default:
            break;
    }
    const int column = group >= 1 && group <= 3 ? group : 0;
    return kFkStone[row][column];
}

double FkThinBed(double c, int variant) {
    if (variant == 0) {
        const double bounds[] = {2, 4, 6, 8, 10, 12, 16, 20};
        const double values[] = {1.8, 3.4, 4.7, 6.2, 6.6, 6.9, 8.5, 10.0};
        for (int i = 0; i < 8; ++i)
            if (c <= bounds[i]) return values[i];
        return 11.6;
    }
    const double bounds[] = {4, 6, 8, 10, 12, 16};
    const double values[] = {2.8, 3.7, 4.4, 5.0, 5.6, 6.0};
    for (int i = 0; i < 6; ++i)
        if (c <= bounds[i]) return values[i];
    return 7.5;
}

double FkUnits(int method, double c, int mortarType, int group, int thinBedVariant) {
    if (method == 0) return c;
    if (method != 1) return 0.0;
    if (mortarType == 0 && group >= 0 && group <= 4) return kFkUnits[ClassRow(kClasses100, c)][group];
    if (mortarType == 2 && (group == 0 || group == 1)) return kFkUnits[ClassRow(kClasses100, c)][5 + group];
    if (mortarType == 1) return FkThinBed(c, thinBedVariant);
    return 0.0;
}

}  // namespace

double GetMasonrySigma0(NormCode code, int method, double strength, int mortarType, int mortarGroup, int unitKind,
                        int qualityClass, int thinBedVariant) {
    if (code == kDin1053) return Sigma0Din1053(method, strength, mortarType, mortarGroup);
    const double fk = unitKind == 0 ? FkNaturalStone(strength, mortarGroup, qualityClass)
                                    : FkUnits(method, strength, mortarType, mortarGroup, thinBedVariant);
    return fk / kFkPerSigma0;
}

double GetMasonryFk(NormCode code, int method, double strength, int mortarType, int mortarGroup, int unitKind,
                    int qualityClass, int thinBedVariant) {
    return GetMasonrySigma0(code, method, strength, mortarType, mortarGroup, unitKind, qualityClass, thinBedVariant) *
           kFkPerSigma0;
}
