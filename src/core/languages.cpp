/*
 * Reads one text file per language into a sorted map, and looks texts up by a name joined from
 * section and key. Both languages are loaded at construction, so a missing or malformed file
 * throws there and a change of language needs no reading. The present language is asked of the
 * settings at each lookup.
 */
#include "core/languages.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/lib.h"
#include "core/settings.h"
#include "engine/host/files.h"

namespace quorin::core {
namespace {

// Quotes keep the spaces at a text's ends, and "\n" is a line break.
std::string read_text(std::string_view text) {
  // The size check keeps a lone quote, which is both start and end, from being cut.
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
    text = text.substr(1, text.size() - 2);
  return implode("\n", explode("\\n", text));
}

Languages::Table read_table(const engine::Folder& resources, const std::string& path) {
  const auto content = resources.read(path);
  if (!content) throw std::runtime_error(path + " is missing");

  Languages::Table table;
  std::string section;
  for (const std::string& whole_line : explode("\n", *content)) {
    const std::string_view line = trimmed(whole_line);
    const std::size_t sign = line.find('=');
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[') && line.ends_with(']')) section = line.substr(1, line.size() - 2);
    else if (sign == std::string_view::npos)
      throw std::runtime_error(fmt::format("{}: cannot read \"{}\"", path, line));
    else
      table[fmt::format("{}.{}", section, trimmed(line.substr(0, sign)))] =
          read_text(trimmed(line.substr(sign + 1)));
  }
  return table;
}

}  // namespace

Languages::Languages(const engine::Folder& resources, const Settings& settings) : settings_(settings) {
  for (const char* language : {"en", "ru"}) {
    tables_[language] = read_table(resources, fmt::format("languages/{}.txt", language));
  }
}

const std::string& Languages::operator()(std::string_view section, std::string_view key) const {
  const std::string name = fmt::format("{}.{}", section, key);
  const Table& texts = table(LANG());
  const auto found = texts.find(name);
  if (found == texts.end()) throw std::out_of_range(fmt::format("there is no text {}", name));
  return found->second;
}

const std::string& Languages::operator()(std::string_view section, std::string_view list, int index) const {
  return (*this)(section, fmt::format("{}.{}", list, index));
}

std::vector<std::string> Languages::tips() const {
  std::vector<std::string> all;
  // The map sorts tips.10 before tips.2, so the loop only counts entries and fetches them by
  // number. They must run from 1 without a gap, or the lookup throws.
  for (const auto& [name, text] : table(LANG())) {
    if (name.starts_with("tips.")) all.push_back((*this)("tips", std::to_string(all.size() + 1)));
  }
  return all;
}

const std::string& Languages::LANG() const {
  return settings_.LANG();
}

std::string Languages::picture(std::string_view folder, std::string_view file) const {
  return fmt::format("{}/{}/{}", folder, LANG(), file);
}

}  // namespace quorin::core
