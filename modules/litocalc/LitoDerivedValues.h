#pragma once
// The values of a watertight-concrete position that follow from others: the
// nominal cover of the exposure classes and the chosen bar, the friction of a
// bedding, the permissible crack width of the exposure and requirement
// classes and the chosen crack width that follows it. The system page derives
// them when the person changes what they follow; the reading of a position
// derives those it does not hold.
#include <string>
#include <vector>

#include "helpers/CQVIParser.h"
#include "litocalc/LitoReport.h"
#include "qvdom/qvdom.h"

// Friction coefficient of a bedding ("LagerungID" 0 to 6); -1 for "Eigene
// Angabe" (CRissBem::kOwnBedding) and any other id.
double LitoFrictionOfBedding(int lagerungId);
// Concrete position a requirement class demands (0 to 4), and the crack
// width it allows; classes outside the table demand 0 and allow 0.3.
int LitoMinConcreteOfClass(int anfKlasse);
double LitoCrackCapOfClass(int anfKlasse);
// The bar-diameter list ("Bewehrung"/"Betonstahl"/"DIN 488") of the standard database.
std::vector<std::string> LitoBarNames();
// The bar the list shows for a stored index: one outside the list shows as the fifth.
int LitoShownBar(int durchmesserId);

// Each writes into the record of the position; new numbers evaluate with the parser.
// The nominal cover c,nom of the exposure classes and the chosen bar (a bar
// outside the list counts as the fifth).
void LitoDeriveCover(LitoReportData& data, CQVIParser& parser);
// The permissible crack width of the exposure classes, capped by the
// requirement class, the water pressure and the member; a chosen width of 0
// takes it. With replaceNegativeWater, a wall's negative water height becomes
// 1.0 m, and the answer is false (the caller says so).
bool LitoDeriveCrackWidth(LitoReportData& data, CQVIParser& parser, bool replaceNegativeWater = true);
// The friction coefficient of a bedding of the table (not of "Eigene Angabe").
void LitoDeriveFriction(LitoReportData& data, CQVIParser& parser);
// What a position read does not hold of these values, derived as the page
// derives them (an attribute missing from "Rissdaten"); a position without a
// chosen crack width takes the permissible one, a stored one stays as
// stored, so that screen, file and report show one value and a stored value
// that differs from the rule is shown, not overwritten.
void LitoDeriveWhatIsNotStored(LitoReportData& data, CQVIParser& parser, QVDOMHANDLE rissdaten);
// After the person chose what sets the permissible crack width (the
// requirement class, the member), the chosen width follows it down: a chosen
// width above the permissible one would fail the position's own check. A
// chosen width below it stays.
void LitoChosenCrackWidthFollows(LitoReportData& data, CQVIParser& parser);
