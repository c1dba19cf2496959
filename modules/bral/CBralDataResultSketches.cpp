// The corbel's result sketches in the preview's result control: the
// calculation library draws each check's diagram from the result record
// (bralcalc/BralSketch.h). They change no data.
#include "bral/CBralData.h"
#include "bralcalc/BralSketch.h"
#include "graphics/CQuorvis2D.h"

void CBralData::DrawResultSketch(int code) {
    bralcalc::DrawResultSketch(result.konsole, result.balken, code, m_pResultGraph);
}

void CBralData::DrawResuKonsoleZugband() { DrawResultSketch(kResultKonsoleZugband); }

void CBralData::DrawResuKonsoleDruckstrebe() { DrawResultSketch(kResultKonsoleDruckstrebe); }

void CBralData::DrawResuKonsoleAuflager() { DrawResultSketch(kResultKonsoleAuflager); }

void CBralData::DrawResuKonsoleBuegel() { DrawResultSketch(kResultKonsoleBuegel); }

void CBralData::DrawResuBalkenZugband() { DrawResultSketch(kResultBalkenZugband); }

void CBralData::DrawResuBalkenDruckstrebe() { DrawResultSketch(kResultBalkenDruckstrebe); }

void CBralData::DrawResuBalkenBuegel() { DrawResultSketch(kResultBalkenBuegel); }

void CBralData::DrawResuBalkenAufhaengung() { DrawResultSketch(kResultBalkenAufhaengung); }
