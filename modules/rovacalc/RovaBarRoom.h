#pragma once
// Whether a cross-section has room for its bars: a section whose covers and
// bars take more than its dimensions (a unit slip typing 0,2 cm for 0.20 m)
// has bars outside its concrete or no positive effective depth, and is
// refused naming the dimension and the covers and bars that do not fit,
// before anything is placed or designed.
#include <string>

#include "rovacalc/RovaRecord.h"

// The first dimension of the section that is not larger than the room its
// bars take (frame/InputRange.h, TooSmallForItsBars); empty when every one
// is, and while a dimension is still open. The room of a record is its edge distance c plus its bar diameter;
// bars at both ends of an edge (at the corners or spread over it) take it
// twice along the edge. Checked, each a necessary condition for the bars
// to lie in the concrete:
// - plate mode: the thickness (Höhe) against the deepest layer of each face,
//   cover plus bar, bottom and top together;
// - rectangle: Höhe against the records of "Breite oben" and "Breite unten"
//   together and against each record of a side edge along it; Breite the
//   same way round;
// - T-beam: the height hpl + hvl + hs against the records of "Breite Steg
//   unten" and "Breite Platte oben" together; the web bs along the bottom
//   record; the flange ends hpl and hpr under the top record where its bars
//   reach them, and the flange's width along it;
// - circle: the diameter against the largest record twice (the bars of
//   opposite segments); ring: its wall (outer less inner diameter) / 2
//   against the largest record.
// The true circle is taken: the inscribed 20-gon the design uses is judged
// bar by bar by the placement check of the edge records (RovaEdgeBars.h).
std::string RovaBarRoomMessage(const RovaInput& d);

// Where the section's bars cannot be laid, as the input check names it: a
// record's own values first (RovaEdgeRecordValuesMessage), then a section
// too small for its bars, then the records as the kernel would lay them
// (RovaEdgeReinforcementMessage); empty when they can be laid.
std::string RovaSectionBarsMessage(const RovaInput& d);
