/*
 * Reads, lists and replaces files beneath one root folder. Paths go through locate, which refuses
 * one that would leave the root before the disk is touched. Reading or listing something missing
 * gives an empty result, while require and write throw.
 */
#include "engine/host/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorin::engine {

namespace fs = std::filesystem;

std::string Folder::locate(std::string_view path) const {
  // The added slashes let one search find ".." at the start, middle or end: "a/.." becomes
  // "/a/../" and is refused, while "a..b" passes.
  const bool climbs = fmt::format("/{}/", path).find("/../") != std::string::npos;
  if (climbs || path.starts_with('/') || path.find('\0') != std::string_view::npos) {
    throw std::runtime_error(fmt::format("the path {} leaves its folder", path));
  }
  return fmt::format("{}/{}", root_, path);
}

std::string Folder::require(std::string_view path) const {
  std::string file = locate(path);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) throw std::runtime_error(fmt::format("{} is missing", path));
  return file;
}

bool Folder::exists(std::string_view path) const {
  std::error_code error;
  return fs::exists(locate(path), error);
}

std::optional<std::string> Folder::read(std::string_view path) const {
  const std::ifstream file(locate(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

std::vector<std::string> Folder::list(std::string_view path) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(locate(path), error))
    names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

void Folder::write(std::string_view path, std::string_view content) const {
  const fs::path target = locate(path);
  const fs::path draft = target.string() + ".draft";
  fs::create_directories(target.parent_path());

  std::ofstream file(draft, std::ios::binary);
  std::error_code error;
  // The permissions are narrowed while the draft is still empty, before any content goes in.
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
  if (!error) file << content;
  // Closing flushes the buffer, so a full disk may show up only here; the stream has to be checked
  // after it.
  file.close();
  // Draft and target share a folder, so the rename swaps the file in one step.
  if (file && !error) fs::rename(draft, target, error);
  if (file && !error) return;

  fs::remove(draft, error);
  throw std::runtime_error(fmt::format("cannot write {}", target.string()));
}

void Folder::make_folder(std::string_view path) const {
  fs::create_directories(locate(path));
}

bool Folder::remove(std::string_view path) const {
  std::error_code error;
  return fs::remove(locate(path), error);
}

}  // namespace quorin::engine
