// The count of all solutions on the four empty boards, call after call from a fresh search to its
// end, as the all-solutions count of the program runs it: with the engine, and with the literal steps
// of the tests for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/puzzle.h"
#include "core/engine.h"
#include "core/literal_search.h"

namespace {

using tolvane::CallEnd;
using tolvane::Puzzle;

struct Board {
    const char* name;
    int16_t maxCol;
    int16_t maxRow;
};

constexpr Board kBoards[] = {{"6x10", 9, 5}, {"5x12", 11, 4}, {"4x15", 14, 3}, {"3x20", 19, 2}};

struct Count {
    int64_t solutions = 0;
    int64_t trials = 0;
    int64_t calls = 0;
};

template <typename CallFn>
Count FullCount(const Board& board, CallFn call) {
    Puzzle puzzle = tolvane::MakePuzzle(board.maxCol, board.maxRow);
    Count count;
    for (;;) {
        int32_t seg = 0;
        const CallEnd end = call(puzzle, seg);
        ++count.calls;
        count.trials += end == CallEnd::TrialCap ? seg - 1 : seg;
        if (end == CallEnd::Solution) ++count.solutions;
        if (end == CallEnd::EndOfSearch) break;
    }
    return count;
}

void Report(benchmark::State& state, const Count& count) {
    state.counters["solutions"] = static_cast<double>(count.solutions);
    state.counters["trials"] = static_cast<double>(count.trials);
    state.counters["calls"] = static_cast<double>(count.calls);
}

void EngineFullCount(benchmark::State& state, Board board) {
    tolvane::SearchEngine engine;
    Count count;
    for (auto _ : state) {
        count = FullCount(board, [&](Puzzle& puzzle, int32_t& seg) { return engine.Call(puzzle, seg); });
        benchmark::DoNotOptimize(count);
    }
    Report(state, count);
}

void LiteralFullCount(benchmark::State& state, Board board) {
    Count count;
    for (auto _ : state) {
        count = FullCount(board, [](Puzzle& puzzle, int32_t& seg) { return tolvane::literal::Call(puzzle, seg); });
        benchmark::DoNotOptimize(count);
    }
    Report(state, count);
}

}  // namespace

int main(int argc, char** argv) {
    for (const Board& board : kBoards) {
        benchmark::RegisterBenchmark((std::string("FullCount/") + board.name).c_str(), EngineFullCount, board)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("LiteralFullCount/6x10", LiteralFullCount, kBoards[0])
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
