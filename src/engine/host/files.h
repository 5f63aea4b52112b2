// The three folders of the application. No path given here can lead out of its folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::engine {

class Folder {
 public:
  explicit Folder(std::string root) : root_(std::move(root)) {}

  const std::string& root() const { return root_; }

  // The full path. Throws, as does everything below, when `path` is absolute or climbs with "..".
  std::string locate(std::string_view path) const;
  // The same, and throws when there is no such file.
  std::string require(std::string_view path) const;

  bool exists(std::string_view path) const;
  std::optional<std::string> read(std::string_view path) const;
  // The names in a folder, sorted; none when it is missing.
  std::vector<std::string> list(std::string_view path) const;

  // Replaces the file whole or not at all, readable by its owner only. Throws on failure.
  void write(std::string_view path, std::string_view content) const;
  void make_folder(std::string_view path) const;
  // Whether there was a file and now is none.
  bool remove(std::string_view path) const;

 private:
  std::string root_;
};

struct Files {
  Folder resources;
  Folder documents;
  Folder caches;
};

}  // namespace quorin::engine
