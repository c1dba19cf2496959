#pragma once
// The material page of the stairs module (dialog 516): the concrete and the
// reinforcing steel of the flights ("Treppenläufe") and the landings
// ("Podeste"), and the flights' final creep coefficient, on a working copy
// of the stairs data that OK puts back.
#include "stov/CDlgBaseStov.h"
#include "dialogkit/CMateDlgModule.h"

template <>
struct MateDlgTraits<CStovData> {
    static constexpr const char* kContext = "StovMate";
    static constexpr const char* kModuleKey = "kostra_i_stov";
    static constexpr const char* kRows[2] = {"Treppenläufe", "Podeste"};
    static constexpr bool kCreep = true;
    static MateFields Fields(CStovData& data) {
        CStovData::StovMate& m = data.m_mate;
        return {{&m.beton_lauf_gruppe, &m.beton_pode_gruppe},
                {&m.beton_lauf, &m.beton_pode},
                {&m.betonstahl_lauf, &m.betonstahl_pode},
                &m.epsL};
    }
};

// "Beton" (control 11065): group, grade and creep coefficient of the
// flights, group and grade of the landings.
class CStovMateGrid01 : public CMateGrid01<CStovData, CQVIGridCtrlStov> {
    DECLARE_DYNAMIC(CStovMateGrid01)
};

// "Betonstahl" (control 11067): the steel of the flights and of the landings.
class CStovMateGrid02 : public CMateGrid02<CStovData, CQVIGridCtrlStov> {
    DECLARE_DYNAMIC(CStovMateGrid02)
};

class CStovMateDlg : public CMateDlg<CStovData, CDlgBaseStov, CStovMateGrid01, CStovMateGrid02> {
    DECLARE_DYNAMIC(CStovMateDlg)
public:
    explicit CStovMateDlg(CWnd* parent = nullptr) : CMateDlg(parent) {}
};
