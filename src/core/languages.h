// The localisation table: every text of the interface by section and key, in the present language.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::engine {
class Folder;
}

namespace quorin::core {

class Settings;

class Languages {
 public:
  // "section.key" to text; an entry of a list is "section.key.3".
  using Table = std::map<std::string, std::string, std::less<>>;

  Languages(const engine::Folder& resources, const Settings& settings);

  // These two throw for a text that does not exist.
  const std::string& operator()(std::string_view section, std::string_view key) const;
  const std::string& operator()(std::string_view section, std::string_view list, int index) const;

  std::vector<std::string> tips() const;

  const std::string& LANG() const;
  bool russian() const { return LANG() == "ru"; }

  // The path of a picture with words on it: `file` in the language's own folder under `folder`.
  std::string picture(std::string_view folder, std::string_view file) const;

  const Table& table(const std::string& language) const { return tables_.at(language); }

 private:
  const Settings& settings_;
  std::map<std::string, Table> tables_;
};

}  // namespace quorin::core
