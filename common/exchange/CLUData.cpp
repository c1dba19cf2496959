#include "exchange/CLUData.h"

void CLUDataObj::LastDef::Reset() {
    nr = 0;
    typ = -1;
    flag = 0;
    name.clear();
    lastfaelle.clear();
    lastfaelle.shrink_to_fit();
    loadKind = 0;
    text1.clear();
    text2.clear();
    for (CDouble& v : values) v = 0.0;
}
