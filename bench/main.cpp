// Runs the benchmarks, and then sets each against its yardstick from the same run.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>
#include <string>

#include "runtime/resources.h"

namespace rebote {
namespace {

constexpr const char* kRealStep = "a step of real time";

struct Ratio {
  const char* measured;
  const char* yardstick;
  double aim;  // at most
};

// The names have to match what `ReportRuns` puts together: the function's name, then a slash and
// the argument if there is one.
constexpr Ratio kRatios[] = {
    {"step_a_level/5000", "only_move_as_many/5000", 5},
    {"step_a_level/50000", "only_move_as_many/50000", 5},
    {"replay_a_step", kRealStep, 0.001},
    {"restart_the_largest_room", kRealStep, 1},
    {"draw_it_in_a_level_ten_times_as_long", "draw_busiest_scene", 1.2},
    {"draw_busiest_scene", "draw_as_many_plain_copies", 1.5},
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Function and argument alone make the key. The library's full name would add suffixes such
      // as "/real_time", which the table above does not have.
      const std::string& arguments = run.run_name.args;
      const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
      // The accumulated time is in seconds for all iterations together, whatever unit the console
      // shows, so this is the time of one iteration.
      seconds_.emplace(name, run.real_accumulated_time / static_cast<double>(run.iterations));
    }
  }

  void Finalize() override {
    fmt::print("\n");
    for (const auto& [measured, yardstick, aim] : kRatios) {
      // A filter on the command line can leave out either side. Without this test, `[]` would add
      // it with a time of zero and the ratio would mean nothing.
      if (!seconds_.contains(measured) || !seconds_.contains(yardstick)) continue;
      fmt::print("{:<38} {:>9.3g} x {:<26} (aim: {})\n", measured, seconds_[measured] / seconds_[yardstick],
                 yardstick, aim);
    }
  }

 private:
  // Real time needs no benchmark, so its entry is there from the start.
  std::map<std::string, double> seconds_ = {{kRealStep, 1.0 / kStepsPerSecond}};
};

}  // namespace
}  // namespace rebote

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  rebote::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
