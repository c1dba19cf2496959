/*
 * Finds the kernel's concrete, steel and reinforcing bar materials in the material databases. A
 * kernel code number is translated into a norm text, which selects a name list; an index into that
 * list then leads to the object, returned together with its name and norm. KernelMaterialMeldung
 * uses the same lists to examine a choice before a design and returns a message, or an empty text
 * when it has nothing to report. The look-ups themselves report nothing, so the choice has to be
 * checked separately.
 */
#include "kernel/KernelMaterial.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "helpers/MaterialValues.h"
#include "kernel/MaterialWerte.h"
#include "materials/MaterialChecks.h"
#include "system/CallerMessages.h"

namespace {

const char* const kBeton[2] = {"Beton", "Normalbeton"};
const char* const kStahl[2] = {"Stahl", "Betonstahl"};
const char* const kStab[3] = {"Bewehrung", "Betonstahl", "DIN 488"};

// Norm level of the name lists per kernel code. The national annexes of
// France and Great Britain take the German annex's materials.
const char* ListenNorm(int norm) {
    // The null result marks a code without materials: Namen turns it into an empty list, and
    // KernelHasMaterials into false.
    switch (norm) {
    case kBemDin1045:
        return "DIN 1045";
    case kBemDin1045_1:
        return "DIN 1045-I";
    case kBemEc2:
        return "EC2";
    case kBemSia262:
        return "SIA 262:2003";
    case kBemEc2De:
    case kBemEc2F:
    case kBemEc2Gb:
        return "EC2 NA (DE)";
    default:
        return nullptr;
    }
}

// Norm level of the object look-up: code 1 asks with the databases' spelling.
const char* ObjektNorm(int norm) { return norm == kBemDin1045_1 ? "DIN 1045-1" : ListenNorm(norm); }

std::vector<std::string> Namen(const char* kategorie, const char* unterkategorie, const char* norm) {
    std::vector<std::string> namen;
    if (norm) mateHandler.GetObjectNames(kategorie, unterkategorie, norm, namen);
    return namen;
}

// The list and the object are asked for with separate norm texts, since for kBemDin1045_1 the list
// uses "DIN 1045-I" and the object "DIN 1045-1".
KernelMaterial Eintrag(const char* const pfad[2], int norm, int index) {
    const std::vector<std::string> namen = Namen(pfad[0], pfad[1], ListenNorm(norm));
    // An empty list has no last entry to clamp to, so an empty material is returned.
    if (namen.empty()) return {};
    const int last = static_cast<int>(namen.size()) - 1;
    // An index outside the list takes the nearest end: in a list of five, -1 gives the first entry
    // and 9 the last.
    const std::string& name = namen[static_cast<size_t>(index < 0 ? 0 : index > last ? last : index)];
    // GetObject receives its own copy, so the result carries the name exactly as the list has it.
    std::string objekt = name;
    return {mateHandler.GetObject(pfad[0], pfad[1], ObjektNorm(norm), objekt), name, ObjektNorm(norm)};
}

}  // namespace

double KernelMaterial::Value(const char* kurzname) const {
    return MaterialNumber(m_obj.GetValue(kurzname));
}

bool KernelHasMaterials(int norm) { return ListenNorm(norm) != nullptr; }

std::vector<std::string> KernelBetonNamen(int norm) { return Namen(kBeton[0], kBeton[1], ListenNorm(norm)); }

std::vector<std::string> KernelStahlNamen(int norm) { return Namen(kStahl[0], kStahl[1], ListenNorm(norm)); }

std::vector<std::string> KernelStabNamen() { return Namen(kStab[0], kStab[1], kStab[2]); }

KernelMaterial KernelBeton(int norm, int index) { return Eintrag(kBeton, norm, index); }

KernelMaterial KernelStahl(int norm, int index) { return Eintrag(kStahl, norm, index); }

// Looks the bar up by name directly, without checking the name against KernelStabNamen.
KernelMaterial KernelStab(const std::string& name) {
    std::string objekt = name;
    return {mateHandler.GetObject(kStab[0], kStab[1], kStab[2], objekt), name, kStab[2]};
}

double SiaEtaFc(double fck_MNm2) {
    // Up to 30 the factor is 1; above that it falls with the cube root, for example to cbrt(30 /
    // 60) = 0.794 at 60. The negated comparison also sends a NaN to 1.
    if (!(fck_MNm2 > 30.0)) return 1.0;
    return std::cbrt(30.0 / fck_MNm2);
}

// Meant to be asked before dividing by a material value. Zero, negative and NaN values all fail;
// the user is told which value of which material is concerned, and the caller must then leave out
// what depends on it.
bool KernelDivisorPositiv(const KernelMaterial& m, const char* kurzname, double wert) {
    if (wert > 0.0) return true;
    TellCaller(fmt::format("Der Wert {} des Materials {} ({}) ist nicht größer als 0.\nDie davon abhängigen "
                           "Bemessungswerte werden nicht berechnet.",
                           kurzname, m.Name().empty() ? "?" : m.Name(), m.Norm()));
    return false;
}

// The checks run from the general to the particular: lists, databases, indices, then the values of
// the two chosen materials. The first finding is returned and ends the examination.
std::string KernelMaterialMeldung(int norm, int ibeton, int istahl) {
    const char* liste = ListenNorm(norm);
    // A code without materials has nothing to check and gives no message.
    if (!liste) return {};
    const std::vector<std::string> beton = Namen(kBeton[0], kBeton[1], liste);
    const std::vector<std::string> stahl = Namen(kStahl[0], kStahl[1], liste);
    if (std::string leer = EmptyMaterialListMessage(static_cast<int>(beton.size()), kBeton[0], kBeton[1], liste);
        !leer.empty())
        return leer;
    if (std::string leer = EmptyMaterialListMessage(static_cast<int>(stahl.size()), kStahl[0], kStahl[1], liste);
        !leer.empty())
        return leer;
    // The databases as a whole: a damaged material anywhere a design reads
    // is named before any of them is taken.
    if (std::string damaged = MaterialDatabaseMessage(); !damaged.empty()) return damaged;
    // An index outside a list is the range check's to name.
    if (ibeton < 0 || ibeton >= static_cast<int>(beton.size()) || istahl < 0 ||
        istahl >= static_cast<int>(stahl.size()))
        return {};
    // Both indices are known to lie inside their lists here, so the clamping in Eintrag cannot
    // silently substitute another material.
    const KernelMaterial b = KernelBeton(norm, ibeton);
    const KernelMaterial s = KernelStahl(norm, istahl);
    // DIN 1045 works with beta_r and beta_s, where the other codes need fck and fyk, so the
    // required values differ.
    const bool din1045 = norm == kBemDin1045;
    const std::vector<const char*> betonWerte =
        din1045 ? std::vector<const char*>{"beta_r", "E"} : std::vector<const char*>{"fck", "fctm", "Ecm"};
    const std::vector<const char*> stahlWerte =
        din1045 ? std::vector<const char*>{"beta_s", "E"} : std::vector<const char*>{"fyk", "E"};
    for (const char* k : betonWerte)
        if (std::string m = CategoryValueMessage(kBeton[0], b.Name(), k, b.Text(k), MaterialSource(b.Object()));
            !m.empty())
            return m;
    // Ranges are examined only after each required concrete value has passed its own check; the
    // steel follows in the same order.
    if (std::string m = MaterialRangesMessage(b.Object(), b.Name()); !m.empty()) return m;
    for (const char* k : stahlWerte)
        if (std::string m = CategoryValueMessage(kStahl[0], s.Name(), k, s.Text(k), MaterialSource(s.Object()));
            !m.empty())
            return m;
    return MaterialRangesMessage(s.Object(), s.Name());
}
