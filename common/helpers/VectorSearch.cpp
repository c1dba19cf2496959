/*
 * Linear searches, extremes and one removal over lists that need not be sorted. FindValueRounded
 * and RemoveValueRounded share one rounded comparison, so an element that the search finds is also
 * one that the removal takes out. The extremes all run through the Extreme template, which gets a
 * key and a strict comparison as small lambdas; lists passed by value are the callee's own copies.
 */
#include "helpers/VectorSearch.h"

#include <strings.h>

#include "helpers/Int32Cast.h"

namespace {

// Equality goes by rounding step, not by distance: 0.00004 and 0.00006 scale to 0.4 and 0.6, round
// to 0 and 1 and so differ, while 0.00006 and 0.00014 both round to 1 and match.
bool EqualAtFourDecimals(double a, double b) { return RoundedScaled(a, 10000.0) == RoundedScaled(b, 10000.0); }

// First element kept among equals: later ones replace it only when strictly better.
template <class List, class Key, class Better>
auto Extreme(const List& list, Key key, Better better) -> decltype(key(list.front())) {
    // The trailing return type turns this 0 into the key's type; with plain auto the two returns
    // would deduce different types for doubles. A caller can't tell an empty list from one whose
    // extreme is 0.
    if (list.empty()) return 0;
    auto best = key(list.front());
    for (std::size_t i = 1; i < list.size(); ++i)
        if (better(key(list[i]), best)) best = key(list[i]);
    return best;
}

// The keys return by value, so Extreme's result type is a plain value and never a reference into
// the list.
const auto kSelf = [](auto v) { return v; };
const auto kX = [](const auto& p) { return p.x; };
const auto kY = [](const auto& p) { return p.y; };
const auto kGreater = [](auto a, auto b) { return a > b; };
const auto kLess = [](auto a, auto b) { return a < b; };

}  // namespace

int FindValueRounded(DBLVector list, double x) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EqualAtFourDecimals(list[i], x)) return static_cast<int>(i);
    return -1;
}

int FindIntIndex(const INTVector* list, int key) {
    assert(list);
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] == key) return static_cast<int>(i);
    return -1;
}

int FindStringIndex(const STRVector* list, std::string text, BOOL caseSensitive) {
    assert(list);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string& s = (*list)[i];
        // strcasecmp reads up to the first zero byte, while the exact comparison covers the whole
        // string including its length.
        if (caseSensitive ? s == text : ::strcasecmp(s.c_str(), text.c_str()) == 0) return static_cast<int>(i);
    }
    return -1;
}

int FindStringNoCase(const std::vector<std::string>* list, const std::string* text) {
    assert(list && text);
    return FindStringIndex(list, *text, FALSE);
}

int MaxInt(INTVector list) { return Extreme(list, kSelf, kGreater); }
int MinInt(INTVector list) { return Extreme(list, kSelf, kLess); }
double MaxDouble(DBLVector list) { return Extreme(list, kSelf, kGreater); }
double MinDouble(DBLVector list) { return Extreme(list, kSelf, kLess); }
double MaxX(XYVector list) { return Extreme(list, kX, kGreater); }
double MinX(XYVector list) { return Extreme(list, kX, kLess); }
double MaxY(XYVector list) { return Extreme(list, kY, kGreater); }
double MinY(XYVector list) { return Extreme(list, kY, kLess); }
float MaxFirstFloat(fXYVector list) { return Extreme(list, kX, kGreater); }
float MinFirstFloat(fXYVector list) { return Extreme(list, kX, kLess); }
float MaxSecondFloat(fXYVector list) { return Extreme(list, kY, kGreater); }
float MinSecondFloat(fXYVector list) { return Extreme(list, kY, kLess); }

void RemoveValueRounded(DBLVector* list, double x) {
    assert(list);
    // remove_if only shifts the kept elements forward; the erase then cuts off the leftover tail.
    list->erase(std::remove_if(list->begin(), list->end(), [x](double v) { return EqualAtFourDecimals(v, x); }),
                list->end());
}
