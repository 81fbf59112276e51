// Reading and writing scenes in memory, and opening one as the program does
// on its user interface's thread (the document's read, then the shown
// scene's copies, start state and the text that tells edits apart), against
// the planet count: every part grows in proportion to the planets; the pair
// sums of the accelerations happen on the simulation thread.
//
// Argument: planet count.

#include "RandomScene.h"

#include "doc/OrbivistaDoc.h"
#include "doc/ShownScene.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

std::string SceneText(std::size_t count)
{
    COrbivistaDoc doc;
    doc.OnNewDocument();
    doc.Planets = RandomPlanets(count);
    std::ostringstream out;
    doc.WriteScene(out);
    return out.str();
}

void BM_WriteScene(benchmark::State& state)
{
    COrbivistaDoc doc;
    doc.OnNewDocument();
    doc.Planets = RandomPlanets(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        doc.WriteScene(out);
        bytes = out.view().size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_WriteScene)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// The reference: the text read into a document, nothing else.
void BM_ReadScene(benchmark::State& state)
{
    const std::string bytes = SceneText(static_cast<std::size_t>(state.range(0)));
    COrbivistaDoc doc;
    for (auto _ : state) {
        std::istringstream in(bytes);
        benchmark::DoNotOptimize(doc.ReadScene(in));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_ReadScene)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// What the view does with a scene it opens, before the window shows it.
class CShowingView : public IDocumentObserver
{
public:
    CShownScene Scene;

    void OnUpdate(int hint) override
    {
        if (hint != HintLoadIntoView)
            return;
        Scene.CopyFromDocument(*Doc);
        Scene.CommitPlanets();
        Scene.RestoreStartState();
        // The copy the simulation thread gets, and the text edits are told
        // apart by.
        const CPlanetArray sent = Scene.Planets;
        benchmark::DoNotOptimize(sent.GetSize());
        benchmark::DoNotOptimize(ComparableSceneText(Scene.CaptureState()).size());
    }
    COrbivistaDoc* Doc = nullptr;
};

void BM_OpenScene(benchmark::State& state)
{
    const std::string bytes = SceneText(static_cast<std::size_t>(state.range(0)));
    COrbivistaDoc doc;
    CShowingView view;
    view.Doc = &doc;
    doc.SetObserver(&view);
    for (auto _ : state) {
        std::istringstream in(bytes);
        benchmark::DoNotOptimize(doc.ReadScene(in));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_OpenScene)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

} // namespace
