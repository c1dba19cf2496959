// Cost of reading and writing a stairs position of 20 flights and 10
// landings, each with a few formulas, materials and both crack records, as
// "SetData" and "GetData" do it (the frame's part of the document included).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchMain.h"
#include "stov/CStovData.h"

namespace {

// Flight i is named from one: i = 0 gives "L1", i = 19 gives "L20". The flights differ in this
// name alone.
CStovData::StovLauf flight(int i) {
    CStovData::StovLauf l;
    l.bezeichnung = "L" + std::to_string(i + 1);
    l.skizze = l.skizze2d = l.skizze3d = l.skizzeemf = 1;
    l.lauf_o_typ = CStovData::kLinienlast;
    l.lauf_o_g = 5.2;
    l.lauf_o_q = 2.1;
    l.last_putz_lauf = 1.5;
    l.last_putz_podest = 1.2;
    l.last_nutz_lauf = 3.5;
    l.last_nutz_podest = 3.5;
    // A formula as text instead of a number: 12+4 = 16, above quer_d = 13. The length below is
    // likewise 1.5*2 = 3, so the position holds formulas beside plain values.
    l.quer_h.SetText("12+4");
    l.quer_d = 13;
    l.geom_laenge.SetText("1.5*2");
    l.geom_breite = 1.2;
    l.geom_steigung = 17.5;
    l.geom_auftritt = 25;
    l.lpu = 0.5;
    l.lpo = 0.5;
    l.bewe_mitte_gew_as1 = 5.24;
    l.brand.brand = 1;
    return l;
}

// Landing i, "P1" to "P10" for i = 0 to 9. Here quer_d is the one formula, 18-3 = 15 against
// quer_h = 18.
CStovData::StovPode landing(int i) {
    CStovData::StovPode p;
    p.bezeichnung = "P" + std::to_string(i + 1);
    p.rand_l_typ = CStovData::kLinienlast;
    p.rand_l_g = 4.0;
    p.last_putz = 1.2;
    p.last_nutz = 3.5;
    p.quer_h = 18;
    p.quer_d.SetText("18-3");
    p.geom_laenge = 2.6;
    p.geom_breite = 1.5;
    p.geom_stov_breite = 1.2;
    p.geom_abst = 0.05;
    return p;
}

// A position document written by the module itself.
QVDOMHANDLE makePosition() {
    // The returned document stays open when data goes out of scope; each benchmark that calls this
    // closes it with QVDOM_CloseDoc.
    CStovData data;
    data.m_norm = DocumentCode::FromNumber(1);  // DIN 1045-1
    data.m_mate.beton_lauf_gruppe = data.m_mate.beton_pode_gruppe = "Normalbeton";
    data.m_mate.beton_lauf = "C25/30";
    data.m_mate.beton_pode = "C30/37";
    data.m_mate.betonstahl_lauf = data.m_mate.betonstahl_pode = "BSt 500 SA";
    data.m_mate.epsL = 2.5;
    // The read-and-write benchmark checks for these 20 flights and 10 landings at its end, so the
    // numbers must change together.
    for (int i = 0; i < 20; ++i) data.m_lauf.push_back(flight(i));
    for (int i = 0; i < 10; ++i) data.m_pode.push_back(landing(i));
    data.m_risseLauf.last = data.m_rissePode.last = 1;
    data.m_risseLauf.fcteff = 3.0;
    data.UpdateVariables();
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    data.WriteData(doc);
    return doc;
}

void BM_StovReadAndWrite20Flights10Landings(benchmark::State& state) {
    const QVDOMHANDLE doc = makePosition();
    CStovData data;
    data.m_hDoc = doc;
    for (auto _ : state) {
        // Each round after the first reads what the round before wrote, into the same data. Were
        // the read to append to m_lauf, two rounds would leave 40 flights, which the check after
        // the loop reports.
        data.ReadData(doc);
        data.WriteData(doc);
    }
    state.counters["flights"] = static_cast<double>(data.m_lauf.size());
    state.counters["landings"] = static_cast<double>(data.m_pode.size());
    if (data.m_lauf.size() != 20 || data.m_pode.size() != 10) state.SkipWithError("position not read back");
    QVDOM_CloseDoc(doc);
}
BENCHMARK(BM_StovReadAndWrite20Flights10Landings)->Unit(benchmark::kMillisecond);

void BM_StovRead20Flights10Landings(benchmark::State& state) {
    const QVDOMHANDLE doc = makePosition();
    CStovData data;
    data.m_hDoc = doc;
    for (auto _ : state) data.ReadData(doc);
    QVDOM_CloseDoc(doc);
}
BENCHMARK(BM_StovRead20Flights10Landings)->Unit(benchmark::kMillisecond);

void BM_StovWrite20Flights10Landings(benchmark::State& state) {
    const QVDOMHANDLE doc = makePosition();
    CStovData data;
    data.m_hDoc = doc;
    // Fills data once, outside the timing; without it the loop would write a position without
    // flights and landings.
    data.ReadData(doc);
    for (auto _ : state) data.WriteData(doc);
    QVDOM_CloseDoc(doc);
}
BENCHMARK(BM_StovWrite20Flights10Landings)->Unit(benchmark::kMillisecond);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
