#pragma once
// The kernel's one door to the material handler: the name lists and material
// objects of concrete, reinforcing steel and bars per kernel design code. The
// kernel keeps no material data; every call asks the handler afresh.
#include <string>
#include <utility>
#include <vector>

#include "materials/CMateHandler.h"

// One material object, held for the duration of one kernel call.
class KernelMaterial {
public:
    KernelMaterial() = default;
    KernelMaterial(CMateObj obj, std::string name, std::string norm)
        : m_obj(std::move(obj)), m_name(std::move(name)), m_norm(std::move(norm)) {}

    // The property's value text read as a number; an absent property reads as 0.
    double Value(const char* kurzname) const;
    // The property's value text as the database holds it; empty when absent.
    std::string Text(const char* kurzname) const { return m_obj.GetValue(kurzname); }
    const std::string& Name() const { return m_name; }
    const CMateObj& Object() const { return m_obj; }
    const std::string& Norm() const { return m_norm; }

private:
    CMateObj m_obj;
    std::string m_name;
    std::string m_norm;
};

// True for the codes with materials: 0 to 3 and 11 to 13.
bool KernelHasMaterials(int norm);

// Name lists in priority order; empty for a code without materials.
std::vector<std::string> KernelBetonNamen(int norm);
std::vector<std::string> KernelStahlNamen(int norm);
std::vector<std::string> KernelStabNamen();

// The concrete or steel at the index of the code's list; an index beyond the
// list takes the last entry, a negative one the first. Empty (all values 0)
// when the list is empty.
KernelMaterial KernelBeton(int norm, int index);
KernelMaterial KernelStahl(int norm, int index);
// The bar of that name (its diameter in mm as text).
KernelMaterial KernelStab(const std::string& name);

// Why the concrete and the steel at these indices of the code's lists cannot
// be designed with: an empty list (the database's problem, or the level it
// lacks), a damaged database (materials/MaterialChecks.h: checked whole),
// an index outside a list, a value the design needs that is missing
// or no positive finite number within the code tables' range (DIN 1045
// beta_R and E, the others f_ck, f_ctm and E_cm; for the steel f_yk, DIN
// 1045 beta_S, and E), or any other value the materials hold outside its
// range in the code tables (partial factors, strains, the exponent n: what
// the design reads of them). Each message names the database. Empty when
// both can be used.
std::string KernelMaterialMeldung(int norm, int ibeton, int istahl);

// SIA 262:2003 (2), (3): the factor eta_fc = (30 / f_ck)^(1/3) <= 1.0 of the
// design strength f_cd = eta_fc f_ck / gamma_c, f_ck in MN/m²; 1.0 for a
// strength that is no positive number (the caller refuses it).
double SiaEtaFc(double fck_MNm2);

// Guards a divisor read from the database: true when it is positive;
// otherwise the refusal is shown, naming the property and the material.
bool KernelDivisorPositiv(const KernelMaterial& m, const char* kurzname, double wert);
