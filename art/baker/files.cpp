/*
 * Reads and writes whole files as raw bytes, reporting failures as exceptions that carry the path.
 */
#include "baker/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorin::art {

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void write_file(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The draft lies beside its target, so the rename stays within one file system and replaces the
  // old file in one step.
  const std::string draft = path + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so the check below also sees late errors such as a full disk.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
  std::filesystem::rename(draft, path);
}

}  // namespace quorin::art
