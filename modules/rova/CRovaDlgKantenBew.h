#pragma once
// "Kantenbewehrung" (dialog 9068): the bars along one edge of the section
// outline (diameter, edge distance c, spacing or number of bars, present
// As, where they sit, their design group and whether the design may
// change them); for circles and rings one of the 20 segments, or bars
// spread evenly over the whole circle. The 2D preview opens it when an edge
// is picked; the opener sets the data and the edge index before DoModal.
#include <string>
#include <vector>

#include "rova/CRovaData.h"
#include "win/CDialog.h"

class CComboBox;

class CRovaDlgKantenBew : public CDialog {
    DECLARE_DYNAMIC(CRovaDlgKantenBew)
public:
    static constexpr UINT IDD = 9068;
    enum {
        kLaenge = 22262,
        kDurchmesser = 22263,
        kRandabstand = 22264,
        kAbstand = 22265,
        kAs = 22266,
        kVerteilung = 22267,  // first of five radio buttons 22267-22271
        kBerechneAs = 22272,
        kSetzeAs = 22273,
        kEigenschaft = 22274,
        kKreisEisen = 22275,
        kAnzahl = 22276,
        kAlleLoeschen = 22286,
        kKanteLoeschen = 22287,
        kLaengeRechteck = 22288,
        kLaengeKreis = 22289,
        kGleichmaessig = 22292,
        kAbstandText = 22293,
        kAbstandEinheit = 22294,
        kAnzahlText = 22295,
    };
    // Distributions of the bars on the edge.
    enum { kAnfang = 0, kMitte = 1, kEnde = 2, kEckpunkte = 3, kVerteilt = 4 };
    // The circle's segments.
    static constexpr int kSegmente = 20;

    explicit CRovaDlgKantenBew(CWnd* parent = nullptr);
    ~CRovaDlgKantenBew() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Stores this edge, or with the evenly switch every segment of the
    // chosen bar count; closes with OK. A record the calculation would
    // refuse (RovaEdgeRecordMessage) is not stored: its message is shown
    // and the dialog stays open.
    void OnOK() override;

    void InitRectangleEdge();
    void InitTBeamEdge();
    void InitCircleSegment();
    void InitRingSegment();
    // Number of bars n from the texts; writes the spacing ("Setze As") or
    // the As text ("Berechne As"). A spacing of 0 or less for bars spread
    // over the edge is refused with a message and the previous one kept.
    int Recalculate();
    // Writes the dialog's values as the record of that edge (replacing one
    // with the same index, else appended).
    void StoreEdge(int edge);
    // The record the dialog's values make for that edge, stored nowhere.
    CRovaData::QData::S_Rand MakeRecord(int edge);
    // Every segment of the chosen bar count gets the dialog's record.
    void DistributeOnCircle();

    void OnAsCalc();
    void OnAsSet();
    void OnDistribution();
    void OnDeleteEdge();
    void OnDeleteAll();
    // The length less 2c and the edge distance follow each other (on a
    // circle's segment the length is the chord and follows nothing). A
    // distance below 0, or one that leaves no room for a bar (on a straight
    // edge c above (edge - ds) / 2, on a circle's segment a bar not wholly
    // in the concrete), is refused with a message; both keep their
    // previous values.
    void OnLengthChanged();
    void OnCoverChanged();

    // The segments that "n" bars spread evenly over a circle take.
    static std::vector<int> CircleSegments(int bars);

    CRovaData* m_pData = nullptr;
    int m_nKante = -1;  // the picked edge: outline point m_nKante to the next

    int m_nAsModus = -1;     // 0 "Berechne As", 1 "Setze As"
    int m_nVerteilung = -1;  // kAnfang ... kVerteilt
    std::string m_strLaenge;
    std::string m_strRandabstand;
    std::string m_strAbstand;
    std::string m_strAs;
    int m_bGleichmaessig = 1;
    std::string m_strAnzahl;
    double m_dKantenLaenge = 0.0;  // the section's edge value, cm
    int m_nDurchmesserIndex = 0;
    int m_nEigenschaft = 0;

private:
    enum class Kind { kRectangle, kTBeam, kCircle, kRing };
    void InitEdge(Kind kind);
    // The controls' values from the edge's record, or a new record's
    // defaults without one (a circle's or ring's one bar in the middle).
    void TakeRecord(const CRovaData::QData::S_Rand* record, bool round);
    // The bar diameters of the steel into their list, "variabel" for an area
    // set by hand.
    void FillDiameterList(bool round);
    bool IsRound() const;
    CComboBox* Combo(int id);
    void Show(int id, bool visible);
    void Enable(int id, bool enabled);
    // Spacing row or number row; the number edit enabled or not.
    void ShowSpacingRow(bool spacing, bool numberEditable);
    const CRovaData::QData::S_Rand* FindRecord() const;
    // The selected entry of the diameter list, and its diameter (6 mm for "variabel").
    std::string SelectedDiameter();
    int SelectedDiameter_mm();
    // True when the edge distance c (cm) leaves room for the bars; else the
    // message, and the previous distance and length are shown again.
    bool AcceptEdgeDistance(double c);
    // The segments the chosen number of bars takes on a circle.
    std::vector<int> ChosenSegments();
    std::string m_strLastAbstand;  // the spacing last accepted
    std::string m_strLastRandabstand, m_strLastLaenge;  // edge distance and length last accepted
    std::vector<std::string> m_diameters;
};
