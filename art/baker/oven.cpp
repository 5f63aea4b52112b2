/*
 * Decides which jobs are due by comparing fingerprints of their sources with the stamps of the
 * last bake, runs those in parallel and records the outcome. A stamp file per family, in the work
 * folder, carries this state between runs. `sweep` needs the old stamps to find abandoned files,
 * so it has to run before `bake` rewrites them.
 */
#include "baker/oven.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "baker/files.h"
#include "baker/fingerprint.h"
#include "baker/parallel.h"

namespace quorin::art {
namespace {

namespace fs = std::filesystem;

// The fingerprint of the source that each asset was baked from.
using Stamps = std::map<std::string, std::string>;

std::string stamps_of(const Family& family, const Folders& folders) {
  return folders.work + "/" + family.name() + ".stamps";
}

// A missing file gives no stamps, which makes every job due. The stamp comes first on a line and
// the path takes the rest, so paths may contain spaces.
Stamps read_stamps(const std::string& path) {
  Stamps stamps;
  std::ifstream file(path);
  for (std::string stamp, asset; file >> stamp >> std::ws && std::getline(file, asset);)
    stamps[asset] = stamp;
  return stamps;
}

void write_stamps(const std::string& path, const Stamps& stamps) {
  std::string text;
  for (const auto& [asset, stamp] : stamps) text.append(stamp).append(" ").append(asset).append("\n");
  write_file(path, text);
}

// Returns what went wrong, if anything.
std::string run(const Job& job, const Folders& folders) try {
  // The bytes are made before the file is touched, so a failing job leaves the previous asset in
  // place.
  write_file(folders.assets + "/" + job.path, job.make(job));
  return {};
} catch (const std::exception& error) {
  // Hashing the path gives a flat file name without slashes, and the same one each time this job
  // fails.
  const std::string kept = folders.work + "/failed-" + fingerprint(job.path) + ".txt";
  std::ofstream(kept) << job.source;
  return fmt::format("{}: {} (its source is in {})", job.path, error.what(), kept);
}

}  // namespace

void check_paths(const std::vector<Family>& families) {
  std::map<std::string, std::string> makers;
  for (const Family& family : families) {
    for (const Job& job : family.jobs()) {
      // `emplace` keeps an existing entry, so on a clash `maker` still names the first family.
      const auto [maker, first] = makers.emplace(job.path, family.name());
      if (first) continue;
      throw std::runtime_error(
          fmt::format("{} has a recipe in {} and another in {}", job.path, maker->second, family.name()));
    }
  }
}

void sweep(const Family& family, const Folders& folders) {
  Stamps stale = read_stamps(stamps_of(family, folders));
  // What remains are files with a stamp but no job. Removing one that is already gone is no error.
  for (const Job& job : family.jobs()) stale.erase(job.path);
  for (const auto& [asset, stamp] : stale) fs::remove(folders.assets + "/" + asset);
}

Batch bake(const Family& family, const Folders& folders) {
  const std::string stamp_file = stamps_of(family, folders);
  Stamps before = read_stamps(stamp_file);
  Stamps after;
  std::vector<const Job*> due;
  for (const Job& job : family.jobs()) {
    const std::string stamp = fingerprint(job.source);
    after[job.path] = stamp;
    // A new path gets an empty stamp here, which differs from any fingerprint, so its job is due.
    if (before[job.path] != stamp || !fs::exists(folders.assets + "/" + job.path)) due.push_back(&job);
  }

  Batch batch;
  // With nothing due the stamps can still differ, when a recipe was dropped; they are then
  // rewritten to forget its file.
  if (due.empty() && before == after) return batch;

  // Until a job has succeeded its file counts as unbaked, however this run ends.
  for (const Job* job : due) after[job->path] = "unbaked";
  write_stamps(stamp_file, after);

  std::vector<std::string> failures(due.size());
  // Each call writes to its own slot, so no lock is needed, and failures are later reported in job
  // order.
  in_parallel(due.size(), [&](std::size_t i) { failures[i] = run(*due[i], folders); });
  for (std::size_t i = 0; i < due.size(); ++i) {
    // A failed job keeps the "unbaked" mark, which no 16-digit fingerprint equals, and is tried
    // again next time.
    if (failures[i].empty()) after[due[i]->path] = fingerprint(due[i]->source), ++batch.baked;
    else batch.failures.push_back(failures[i]);
  }
  write_stamps(stamp_file, after);
  return batch;
}

}  // namespace quorin::art
