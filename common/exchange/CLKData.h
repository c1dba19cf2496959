#pragma once
// Load cases, actions and generated load combinations of a position
// ("lastUeberlagerung"), with the partial and combination factors of the
// chosen load-combination code. Combinations, factors and protocols come
// from the load-combination generator Vemdal, one session per object.
#include <array>
#include <string>
#include <vector>

#include "helpers/DesignCodes.h"
#include "qvdom/qvdom.h"
#include "winsys/windef.h"

class CBaseData;

class CLKData {
public:
    // Load-combination codes (`lknorm`); other values are kept but select no
    // generator code.
    static constexpr int kDin1055 = kLkDin1055_100;
    static constexpr int kDin18800 = kLkDin18800;
    static constexpr int kSia260 = kLkSia260;
    static constexpr int kEc = kLkEc;
    static constexpr int kEcNad = kLkEcNad;
    static constexpr int kEcNaf = kLkEcNaf;
    // The generator's name of a code; empty for a value outside 0 … 5.
    static const char* GetNormName(int lknorm);

    // Modes (`modus`).
    static constexpr int kModusVereinfacht = 1;  // three fixed actions
    static constexpr int kModusFrei = 2;         // each action becomes load cases of its own
    static constexpr int kModusVoll = 3;         // load cases assigned to actions by the user

    // The generator's load groups (`indexGruppeHHHH`).
    static constexpr int kGruppeStaendig = 0;
    static constexpr int kGruppeVeraenderlich = 1;
    static constexpr int kGruppeAlternativ = 2;
    static constexpr int kGruppeAussergewoehnlich = 3;
    static constexpr int kGruppeStaendigEinzeln = 4;

    // Action numbers run from 1 to this; load cases naming another action
    // stay out of the action table.
    static constexpr int kMaxEinwirkung = 999;
    // Load cases the generator takes in modes 1 and 2.
    static constexpr int kMaxGenerierteLastfaelle = 256;

    // Slots of `nachweisAktiv`.
    enum Nachweis {
        kTragStaendig = 0,
        kTragAussergewoehnlich = 1,
        kTragAussergewoehnlichImmer = 2,
        kQuasiStaendig = 3,
        kHaeufig = 4,
        kNichtHaeufig = 5,
        kSelten = 6,
        kNachweisCount = 16,
    };

    struct LK_LastfallType {
        int lf = 0;    // load-case number, from 1
        int einw = 0;  // action it belongs to; 0 none
    };

    struct LK_EinwType {
        LK_EinwType() = default;
        LK_EinwType(const LK_EinwType&) = default;
        // Copies every field but `readonly`, which the target keeps.
        LK_EinwType& operator=(const LK_EinwType& other);

        int einw = 0;  // from 1; 0 or less is an empty row
        std::string title;
        std::string lastfaelle;
        int indexGruppe = 0;      // into the offered load groups
        int indexGruppeHHHH = 0;  // the generator's load group
        int indexKategorie = 0;   // into the group's categories
        int indexKLED = 0;        // 0 "ständig" … 4 "sehr kurz"
        bool einwNichtAufteilen = false;
        int lastfallMax = 0;
        int lastfallMin = 0;
        int alternativgruppe = 0;  // 0 none, 1 … 9
        std::string desc;
        bool readonly = false;
        int maxmin = 0;
        int indexLuda = 0;  // takeover definition that made it; 0 none
    };

    struct LK_ResultType {
        std::string art;
        std::string regel;
        std::string regelUser;
        std::string desc;
        std::vector<double> factors;  // per load case, with `mitFaktoren`
    };

    struct LK_SicherheitsbeiwerteType {
        struct LK_KombinatationsbeiwerteType {
            std::string name;
            double psi0 = 0;
            double psi1 = 0;
            double psi2 = 0;
        };
        static constexpr int kFactorCount = 25;
        // The document names of the 25 partial factors, in their order.
        static const std::array<const char*, kFactorCount>& FactorNames();
        double& Factor(int i) { return factors[static_cast<std::size_t>(i)]; }
        double Factor(int i) const { return factors[static_cast<std::size_t>(i)]; }
        double& Factor(const char* name);

        std::vector<LK_KombinatationsbeiwerteType> kombinationsbeiwerte;
        std::array<double, kFactorCount> factors{};
    };

    CLKData();
    // A copy has a generator session of its own.
    CLKData(const CLKData& other);
    ~CLKData();
    // Copies the data the load-combination dialog edits; the session, the
    // variables and the working tables stay.
    CLKData& operator=(const CLKData& other);

    void SetOwner(CBaseData* data) { owner = data; }
    // The position document the protocols go into (the owner's handle).
    void SetPositionDocument(const QVDOMHANDLE* doc) { m_positionDoc = doc; }
    QVDOMHANDLE GetPositionDocument() const { return m_positionDoc ? *m_positionDoc : 0; }

    void ReadData(QVDOMHANDLE parent);
    void WriteData(QVDOMHANDLE parent);

    void SetNorm(int code);
    void SetModus(int mode);

    void GetLastGruppen(std::vector<std::string>& names);
    void GetLastKategorien(const std::string& group, std::vector<std::string>& names);
    static void GetKLEDTexts(std::vector<std::string>& texts);
    int GetGeneratorGruppe(int listIndex) const;
    int GetGruppenListIndex(int generatorGroup) const;
    int GetDefaultKLED(int generatorGroup, int category);
    bool IsSchneeKategorie(int category);
    std::string GetLastfallText(int action) const;
    LK_EinwType FindEinwirkung(int action) const;
    void GetEinwirkungTexts(std::vector<std::string>& texts);
    // One action a load case can be given: its number and its text.
    struct EinwirkungsWahl {
        int einw = 0;
        std::string text;
    };
    // The actions a load case can be given, by number: those of the action
    // table with their texts ("1: Ständige Einwirkungen"), or, while the
    // table is empty, the three the simplified rules make when the
    // combinations are formed; each number a load case names that has no
    // action yet and the next free number, as a new action ("4: neue
    // Einwirkung").
    std::vector<EinwirkungsWahl> GetEinwirkungsWahl();
    BOOL CheckEinwirkungen() const;
    // The actions whose list of load cases (`lastfaelle`, as the combinations
    // were last formed: UpdateEinwirkungen writes it when they are formed)
    // names the load case, in list order; empty when none does.
    std::vector<int> EinwirkungenGebildetMit(int lf) const;
    // The load cases an action's list names, in its order ("1 , 2 " gives
    // 1 and 2); a piece that is no whole number names none.
    static std::vector<int> LastfaelleGebildet(const LK_EinwType& w);
    void UpdateEinwirkungen();
    BOOL CreateSimplifiedEinwirkungen();

    // Forms the combinations through the generator into `results`; FALSE
    // when generation is locked or refused (with a message for faulty input).
    BOOL Generate();
    // The partial and combination factors of the code, from the generator.
    void UpdateBeiwerte();
    // The two protocols into the position document's "rtfFiles".
    void StoreProtocols();

    std::vector<std::string> varNames;
    std::vector<double> varValues;
    CBaseData* owner = nullptr;
    int lknorm = kDin18800;
    int modus = kModusVoll;
    int sessionHandle = 0;
    int version = 0;
    bool normSet = false;
    bool einwAusLastfaellen = true;
    bool mitKLED = true;
    bool mitNichtAufteilen = false;
    bool mitKategorie = true;
    bool mitAlternativLasten = false;
    bool mitAlternativGruppen = false;
    int anzAlternativgruppen = 9;
    bool mitGruppenTyp5 = false;
    bool mitGruppenTyp6 = false;
    bool generierenGesperrt = false;
    bool regelnAnsehen = true;
    bool kombiManuell = false;
    bool protokollGammaPsi = true;
    bool protokollKombRegeln = true;
    bool gammaInfWaehlbar = false;
    bool nachweisMitGammaInf = true;
    std::array<bool, kNachweisCount> nachweisAktiv{true, true, false, true, true, true, true};
    bool ohneGammaPsi = false;
    bool mitFaktoren = false;
    std::string protokollGammaPsiDatei = "VEMDAL_GammaPsi.rtf";
    std::string protokollKombRegelnDatei = "VEMDAL_KombRegeln.rtf";
    double schneeHoehe = 0.0;  // m above sea level
    double psi2_kran = 0.77;
    double GInfFactor = 1.0;
    std::vector<std::string> lastfallTexte;
    std::vector<int> gruppenIndex;
    std::vector<LK_LastfallType> lastfaelle;
    std::vector<LK_EinwType> einwirkungen;
    std::vector<LK_ResultType> results;
    LK_SicherheitsbeiwerteType sicherheitsbeiwerte;

private:
    // The three actions of the simplified rules: permanent, imposed, snow.
    std::vector<LK_EinwType> simplifiedEinwirkungen() const;
    // The text of each action of the list ("%d: group" or "%d: group, category").
    std::vector<std::string> einwirkungTexts(const std::vector<LK_EinwType>& list);
    void readEinwirkung(QVDOMHANDLE element);
    void setGeneratorVariables();
    // Shows what keeps the actions and variables from being generated;
    // `generated` is the number of load cases modes 1 and 2 would make.
    bool refuseFaultyInput(int& generated);
    void generateFromLoadCases(int groupCount, bool& accidental, int& handedOver);
    void generateFromActions(std::vector<std::string>& texts, bool& accidental, int& handedOver);
    void enableChecks(bool accidental);
    void readResults(const std::vector<std::string>& texts, int generated);

    const QVDOMHANDLE* m_positionDoc = nullptr;
};
