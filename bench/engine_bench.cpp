// The count of all solutions on the four empty boards, call after call from a fresh search to its
// end, as the all-solutions count of the program runs it: with the engine, and with the literal steps
// of the tests for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/engine.h"
#include "core/literal_search.h"
#include "core/puzzle.h"

namespace {

using tolvane::CallEnd;
using tolvane::Puzzle;
using Board = tolvane::BoardDimensions;

struct Count {
    int64_t solutions = 0;
    int64_t trials = 0;
    int64_t calls = 0;
};

// Runs one full count from a fresh puzzle of the board, calling until the search reports its end,
// and tallies each call's outcome.
template <typename CallFn>
Count FullCount(const Board& board, CallFn call) {
    Puzzle puzzle = tolvane::MakePuzzle(board.MaxCol(), board.MaxRow());
    Count count;
    for (;;) {
        // The call reports its trials through seg, so seg starts at zero on every call.
        int32_t seg = 0;
        const CallEnd end = call(puzzle, seg);
        ++count.calls;
        // A call stopped at the trial cap adds one trial fewer than seg holds: seg 5 with TrialCap
        // adds 4, and any other end adds 5.
        count.trials += end == CallEnd::TrialCap ? seg - 1 : seg;
        if (end == CallEnd::Solution) ++count.solutions;
        // The final EndOfSearch call is still counted in calls and trials before the loop stops.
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
    // One engine serves every timed iteration, while each iteration starts from a fresh puzzle.
    tolvane::SearchEngine engine;
    Count count;
    for (auto _ : state) {
        count = FullCount(board, [&](Puzzle& puzzle, int32_t& seg) { return engine.Call(puzzle, seg); });
        benchmark::DoNotOptimize(count);
    }
    // The counters show the last iteration's count.
    Report(state, count);
}

void LiteralFullCount(benchmark::State& state, Board board) {
    Count count;
    for (auto _ : state) {
        count = FullCount(board,
                          [](Puzzle& puzzle, int32_t& seg) { return tolvane::literal::Call(puzzle, seg); });
        benchmark::DoNotOptimize(count);
    }
    Report(state, count);
}

}  // namespace

int main(int argc, char** argv) {
    // The engine is timed on every board in kBoardDimensions, and the literal steps only on 6 x
    // 10.
    for (const Board& board : tolvane::kBoardDimensions) {
        benchmark::RegisterBenchmark((std::string("FullCount/") + board.name).c_str(), EngineFullCount, board)
            ->Unit(benchmark::kMillisecond);
    }
    const Board& sixByTen = tolvane::Dimensions(tolvane::k6x10);
    benchmark::RegisterBenchmark((std::string("LiteralFullCount/") + sixByTen.name).c_str(), LiteralFullCount,
                                 sixByTen)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // Initialize consumes the options the benchmark library knows, so any argument left over ends
    // the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
