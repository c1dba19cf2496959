#pragma once
// Searches, extremes, removal and pair-list copies over the list types of the
// common library. Searches give the first matching index, -1 when there is
// none; extremes give 0 for an empty list and keep the first of equal values.
#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "helpers/XYRecords.h"

// Equal to four decimals: floor(v * 10000 + 0.5) agrees as a 32-bit integer
// (values within about 214748 in magnitude).
int FindValueRounded(DBLVector list, double x);
int FindIntIndex(const INTVector* list, int key);
// Compared byte for byte when caseSensitive is TRUE, otherwise ignoring case.
int FindStringIndex(const STRVector* list, std::string text, BOOL caseSensitive);
int FindStringNoCase(const std::vector<std::string>* list, const std::string* text);

int MaxInt(INTVector list);
int MinInt(INTVector list);
double MaxDouble(DBLVector list);
double MinDouble(DBLVector list);
double MaxX(XYVector list);
double MinX(XYVector list);
double MaxY(XYVector list);
double MinY(XYVector list);
float MaxFirstFloat(fXYVector list);
float MinFirstFloat(fXYVector list);
float MaxSecondFloat(fXYVector list);
float MinSecondFloat(fXYVector list);

// Removes every element equal to x at four decimals; the rest keep their order.
void RemoveValueRounded(DBLVector* list, double x);

// Lists of records of two 4-byte numbers (INTINTVector, fXYVector), copied
// and reversed whole.
template <class Pair>
void CopyPairVector(std::vector<Pair> source, std::vector<Pair>* target) {
    assert(target);
    target->clear();
    target->insert(target->end(), source.begin(), source.end());
}

template <class Pair>
void ReversePairVector(std::vector<Pair>* list) {
    assert(list);
    std::reverse(list->begin(), list->end());
}
