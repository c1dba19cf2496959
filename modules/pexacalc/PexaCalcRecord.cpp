#include "pexacalc/PexaCalcRecord.h"

#include <algorithm>

#include "pexacalc/PexaRanges.h"

PexaCalcRecord::PexaCalcRecord() { Reset(); }

void PexaCalcRecord::Reset() {
    // The fields with a row take its value of a new record; the code and
    // the materials their defaults (the concrete's index 2 of the list).
    PexaResetRows(*this);
    Norm = kPexaDin1045_1;
    BetonID = 2;
    Ischub = 0;
    Neubem = 0;
    for (CDouble* c : {&Slf, &Sal, &Fehlf, &X, &Y}) *c = 0.0;
    // No load case and no opening (a new one is empty): every field of each
    // row as its table names them.
    for (std::size_t i = 0; i < kPexaMaxLastfaelle; ++i) PexaLoadCaseFields().ClearRow(*this, i);
    for (std::size_t i = 0; i < kPexaMaxAussparungen; ++i) PexaOpeningFields().ClearRow(*this, i);
    LastPkt = 0;
    Reserve = 0;
    Fund = 0;
    std::fill(std::begin(ListenID), std::end(ListenID), 0);
    ipktnr = ipktid = ipos = iNode = iUebDiff = 0;
    ResultText.clear();
    vEd = vRdc = vRdmax = Asw = 0.0;
}

int PexaCalcRecord::LastfallAnzahl() const { return std::clamp(AnzLf, 0, kPexaMaxLastfaelle); }

int PexaCalcRecord::AussparungAnzahl() const { return std::clamp(AnzAus, 0, kPexaMaxAussparungen); }

void PexaCalcRecord::BindParser(CQVIParser* parser) {
    for (CDouble* c : PexaSystemFields().Numbers(*this)) c->m_parser = parser;
    for (CDouble* c : {&Slf, &Sal, &Fehlf, &X, &Y}) c->m_parser = parser;
    for (std::size_t i = 0; i < kPexaMaxLastfaelle; ++i)
        for (CDouble* c : PexaLoadCaseFields().Numbers(*this, i)) c->m_parser = parser;
    for (std::size_t i = 0; i < kPexaMaxAussparungen; ++i)
        for (CDouble* c : PexaOpeningFields().Numbers(*this, i)) c->m_parser = parser;
}
