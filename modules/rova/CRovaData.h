#pragma once
// The data object of one cross-section position in the module: the position
// as the calculation reads it (rovacalc/RovaRecord.h) with the links to
// the windows that show it, and the drawing of its section into the
// preview's 2D and 3D views (RovaSketch2D.cpp, RovaSketch3D.cpp; the
// sketches themselves are the calculation's, rovacalc/RovaSketch.h).
#include "qvdom/qvdom.h"
#include "rovacalc/RovaRecord.h"

class CQuorvis2D;
class CQuorvis3D;
class RovaMainDialogLink;
class RovaPreviewDialogLink;

class CRovaData : public CRovaCalcData {
public:
    CRovaData() = default;
    // A preview that outlives its data object (the host deletes the main
    // dialog first) must not draw from it any more.
    ~CRovaData() override;
    // Reads the position, then lets the main dialog's system page lay out
    // its section grid (RovaMainDialogLink::LayoutSystemPage).
    void ReadData(QVDOMHANDLE doc) override;
    // The calculation's routines, each followed by what it has to tell the
    // user (TakeMessages), shown in message boxes in order: an element found
    // twice on writing, the limit of 100 load cases, a formula that cannot be
    // read.
    void WriteData(QVDOMHANDLE doc) override;
    int AddCollective(int index);
    // After the combinations were formed again: they are listed anew, and a
    // collective whose combination (its formula, of its kind) is among them
    // stays chosen there with its checks; the others go. None is current.
    void KeepCollectivesFormedAgain();
    int ParseCollectiveFormula(const std::string& formula, double* factors, int* loadCases);
    // The 2D sketch: outline, reinforcement, dimensions and caption in the
    // preview's 2D view (RovaDrawSketch2D). It rewrites the outline points
    // ("Punkte"), the centroid and, in edge picking (interaction mode 2), the
    // edge lengths of circles, rings and T-beams; fills the default names of
    // a position without any (RovaKeepSketchOutline). Nothing without a 2D
    // view.
    void Draw2D(int flag) override;
    // The 3D sketch: the extruded section, its bars and the loads of the
    // current collective in the preview's 3D view (RovaDrawSketch3D); fills
    // the default names of a position without any. Nothing without a 3D view.
    void Draw3D(int flag) override;
    // The estimate of unset dimensions the sketches make
    // (RovaEstimateDimensions, rovacalc/RovaSectionOutline.h).
    static void EstimateDimensions(float* values, float* ratios, int n, float defaultValue);
    // The 2D view's hover event: an empty hover text.
    void OnGraphHover(long tag, double x, double y);

    // Window links, not owned. The preview sets its own and its views' when
    // it is made and clears them when its window goes.
    RovaMainDialogLink* m_pMainDlg = nullptr;
    RovaPreviewDialogLink* m_pPreviewDlg = nullptr;
    CQuorvis2D* m_pGraph2D = nullptr;     // the 2D page's view
    CQuorvis2D* m_pGraph2DAux = nullptr;  // the 2D page's second view
    CQuorvis3D* m_pGraph3D = nullptr;     // the 3D page's view
    CQuorvis2D* m_pGraph3DAux = nullptr;  // the 3D page's 2D view
};
