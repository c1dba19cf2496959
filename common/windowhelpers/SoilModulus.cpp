/*
 * Offers a fixed table of soil kinds as a popup menu and turns the chosen command id back into a
 * stiffness. The table's order sets both the menu order and the ids, so entries can be added or
 * moved without touching ChooseSoilModulus.
 */
#include "windowhelpers/SoilModulus.h"

#include "windowhelpers/CMenuCreator.h"
#include "win/CWnd.h"

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<SoilKind>& SoilKinds() {
    static const std::vector<SoilKind> kinds = {
        {"Torf \t(0.4-1.0 MN/m²)", 0.7},
        {"Schlick Klei, org. fett \t(0.5-3.0 MN/m²)", 1.75},
        {"Ton, breiig \t(0.4-1.0 MN/m²)", 0.7},
        {"Ton, leicht knetbar,weich \t(1.5-3.0 MN/m²)", 2.25},
        {"Schlick Klei, org. mager \t(2.0-5.0 MN/m²)", 3.5},
        {"Ton, leicht knetbar, steif \t(3.0-6.0 MN/m²)", 4.5},
        {"Schluff \t(3.0-8.0 MN/m²)", 5.5},
        {"Lehm, weich Lößlehm \t(4.0-8.0 MN/m²)", 6.0},
        {"Ton, halbfest \t(6.0-20.0 MN/m²)", 13.0},
        {"Lehm, Geschiebemergel, fest \t(6.0-50.0 MN/m²)", 28.0},
        {"Ton, hart \t(8.0-50.0 MN/m²)", 29.0},
        {"Sand, locker, rund \t(40.0-80.0 MN/m²)", 60.0},
        {"Sand, locker, eckig \t(50.0-100.0 MN/m²)", 75.0},
        {"Sand, mitteldicht, rund \t(80.0-160.0 MN/m²)", 120.0},
        {"Sand, mitteldicht, eckig \t(100.0-200.0 MN/m²)", 150.0},
        {"Kies, ohne Sand, hart \t(100.0-200.0 MN/m²)", 150.0},
        {"Naturschotter, scharfkantig \t(150.0-300.0 MN/m²)", 225.0},
    };
    return kinds;
}

double ChooseSoilModulus(HWND owner) {
    const std::vector<SoilKind>& kinds = SoilKinds();
    CMenuCreator menu;
    // Ids start at 1 so that 0 can mean no choice. "Schluff", at index 6, gets id 7, which leads
    // back to kinds[6] and 5.5.
    for (size_t i = 0; i < kinds.size(); ++i) menu.AddItem(kinds[i].text, static_cast<int>(i) + 1, FALSE, FALSE);
    POINT at{};
    ::GetCursorPos(&at);
    const int id = menu.TrackMenu(at.x, at.y, owner);
    if (id >= 1 && id <= static_cast<int>(kinds.size())) return kinds[static_cast<size_t>(id) - 1].modulus_MN_m2;
    // No kind has modulus 0, so callers can tell a dismissed menu from a choice.
    return 0.0;
}
