#pragma once
// The material page of the corbel module (dialog 516): the concrete and the
// reinforcing steel of the corbel ("Konsole") and of the beam ("Balken"), on
// a working copy of the corbel data that OK puts back. The geometry page's
// button opens it.
#include "bral/CDlgBaseBral.h"
#include "dialogkit/CMateDlgModule.h"

template <>
struct MateDlgTraits<CBralData> {
    static constexpr const char* kContext = "BralMate";
    static constexpr const char* kModuleKey = "kostra_i_bral";
    static constexpr const char* kRows[2] = {"Konsole", "Balken"};
    static constexpr bool kCreep = false;
    static MateFields Fields(CBralData& data) {
        CBralData::BralMate& m = data.mate;
        return {{&m.beton_konsole_gruppe, &m.beton_balken_gruppe},
                {&m.beton_konsole, &m.beton_balken},
                {&m.betonstahl_konsole, &m.betonstahl_balken},
                nullptr};
    }
};

// "Beton" (control 11065): group and grade ("Spezifikation") of the corbel and the beam.
class CBralMateGrid01 : public CMateGrid01<CBralData, CQVIGridCtrlBral> {
    DECLARE_DYNAMIC(CBralMateGrid01)
};

// "Betonstahl" (control 11067): the steel of the corbel and of the beam.
class CBralMateGrid02 : public CMateGrid02<CBralData, CQVIGridCtrlBral> {
    DECLARE_DYNAMIC(CBralMateGrid02)
};

class CBralMateDlg : public CMateDlg<CBralData, CDlgBaseBral, CBralMateGrid01, CBralMateGrid02> {
    DECLARE_DYNAMIC(CBralMateDlg)
public:
    explicit CBralMateDlg(CWnd* parent = nullptr) : CMateDlg(parent) {}
};
