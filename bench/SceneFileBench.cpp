// Reading and writing a 1000-planet scene in memory.

#include "RandomScene.h"

#include "doc/OrbivistaDoc.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

std::string ThousandPlanetScene()
{
    COrbivistaDoc doc;
    doc.OnNewDocument();
    doc.Planets = RandomPlanets(1000);
    std::ostringstream out;
    doc.WriteScene(out);
    return out.str();
}

void BM_WriteScene1000(benchmark::State& state)
{
    COrbivistaDoc doc;
    doc.OnNewDocument();
    doc.Planets = RandomPlanets(1000);
    for (auto _ : state) {
        std::ostringstream out;
        doc.WriteScene(out);
        benchmark::DoNotOptimize(out.view().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(ThousandPlanetScene().size()) * state.iterations());
}

void BM_ReadScene1000(benchmark::State& state)
{
    const std::string bytes = ThousandPlanetScene();
    COrbivistaDoc doc;
    for (auto _ : state) {
        std::istringstream in(bytes);
        benchmark::DoNotOptimize(doc.ReadScene(in));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
}

} // namespace

BENCHMARK(BM_WriteScene1000);
BENCHMARK(BM_ReadScene1000);
