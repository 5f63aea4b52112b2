// quorin-bake: turns the sources in art/ into the game's pictures and sounds.
#include <CLI/CLI.hpp>
#include <future>

#include "baker/contact_sheet.h"
#include "baker/families.h"
#include "baker/oven.h"

// A family may link a sanitized floor of the game, and the drawing libraries never free their caches.
extern "C" const char* __asan_default_options() {
  // AddressSanitizer's runtime calls this function at startup. A leak report at exit would
  // otherwise turn a good bake into a failing exit status.
  return "detect_leaks=0:malloc_context_size=0";
}

namespace quorin::art {
namespace {

// A key is at once the value that --only accepts, the family's name and so the name of its stamp
// file. After renaming one, the old stamps are no longer read and the files they list are no
// longer swept.
const std::map<std::string, void (*)(Family&)> recipes = {
    {"interface", add_interface},
    {"illustrations", add_illustrations},
    {"battlefields", add_battlefields},
    {"cards", add_cards},
    {"sound", add_sound},
};

struct Options {
  std::string art = "art";
  Folders folders{"build/assets", "build/bake"};
  std::string only;
  bool sheets = false;
};

std::vector<Family> list_jobs(Templates& templates, const std::string& only) {
  std::vector<Family> families;
  for (const auto& [name, add_jobs] : recipes) {
    // The vector may move its families when it grows, so a recipe must not leave this reference
    // behind in a job.
    if (only.empty() || only == name) add_jobs(families.emplace_back(name, templates));
  }
  return families;
}

bool bake_and_report(const Family& family, const Options& options) {
  const Batch batch = bake(family, options.folders);
  for (const std::string& failure : batch.failures) fmt::print(stderr, "{}\n", failure);
  if (batch.baked > 0) fmt::print("{}: {} baked\n", family.name(), batch.baked);
  // Comes after the bake because the sheets show the finished files, and runs even when nothing
  // was due or some jobs failed.
  if (options.sheets) draw_contact_sheets(family, options.folders);
  return batch.failures.empty();
}

bool bake_all(const Options& options) try {
  // Families keep a reference to the templates, so these are declared first and destroyed last.
  Templates templates(options.art);
  const std::vector<Family> families = list_jobs(templates, options.only);
  // Stands before the first change to the assets: a broken recipe or a shared path ends the run
  // with the old files intact. With --only, just the chosen family is checked and swept.
  check_paths(families);
  for (const Family& family : families) sweep(family, options.folders);

  // Side by side, so that one family's last long job leaves no core idle.
  std::vector<std::future<bool>> results;
  results.reserve(families.size());
  for (const Family& family : families) {
    // The family is passed by reference and not copied. That holds even if a `get` below throws,
    // because futures from std::async wait for their task when destroyed, and `results` goes
    // before `families`.
    results.push_back(std::async(std::launch::async, bake_and_report, std::cref(family), options));
  }
  bool all_baked = true;
  // Unlike &&, this calls `get` on each future even after a failure.
  for (std::future<bool>& result : results) all_baked &= result.get();
  return all_baked;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return false;
}

}  // namespace
}  // namespace quorin::art

int main(int argc, char** argv) try {
  using namespace quorin::art;
  Options options;
  CLI::App command("Bakes the pictures and sounds whose sources have changed.");
  command.add_option("--art", options.art, "The sources")->capture_default_str();
  command.add_option("--assets", options.folders.assets, "Where the game looks")->capture_default_str();
  command.add_option("--work", options.folders.work, "Stamps and contact sheets")->capture_default_str();
  command.add_option("--only", options.only, "One family")->check(CLI::IsMember(recipes));
  command.add_flag("--sheets", options.sheets, "Draw contact sheets too");
  // Returns from main by itself after --help or a bad argument.
  CLI11_PARSE(command, argc, argv);

  return bake_all(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
