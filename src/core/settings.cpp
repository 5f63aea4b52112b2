/*
 * Loads the volume and language from text files, falling back to defaults, and writes changes
 * back. The constructor passes whatever it reads through volume_of or language_of, so the fields
 * hold only a valid volume and a known language. A volume change stays in memory until
 * save_volume; a language change is written at once.
 */
#include "core/settings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "core/lib.h"
#include "engine/host/device.h"
#include "engine/host/files.h"

namespace quorin::core {
namespace {

constexpr const char* volume_file = "tower_defense_vol_settings.txt";
constexpr const char* language_file = "defence_lang_settings.txt";
constexpr int default_volume = 50;

// How some devices report Russian: as a Windows locale number, or by its name in the Windows-1251 code page.
constexpr double russian_locale = 1049;
constexpr std::string_view russian_name = "\xD0\xF3\xF1\xF1\xEA\xE8\xE9";

// The whole trimmed text must be one finite number: "50abc" stops early and gives none, and "inf"
// and "nan", which from_chars accepts, are turned away.
std::optional<double> to_number(std::string_view text) {
  text = trimmed(text);
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(number))
    return std::nullopt;
  return number;
}

// "150" gives 100, "49.6" gives 50, and text that is no number gives the default.
int volume_of(std::string_view text) {
  return static_cast<int>(std::lround(std::clamp(to_number(text).value_or(default_volume), 0.0, 100.0)));
}

std::string language_of(std::string_view text) {
  return text == "ru" || text == "Ru" || text == russian_name || to_number(text) == russian_locale ? "ru"
                                                                                                   : "en";
}

}  // namespace

// host_ must be initialised first, since read_or_create uses it. A new language file holds the
// device's own wording, which is interpreted again at each start.
Settings::Settings(const engine::Host& host)
    : host_(host),
      volume_(volume_of(read_or_create(volume_file, std::to_string(default_volume)))),
      language_(language_of(read_or_create(language_file, host.device.info().language))) {}

void Settings::set_volume(int volume) {
  volume_ = std::clamp(volume, 0, 100);
}

void Settings::save_volume() const {
  const engine::Folder& documents = host_.files.documents;
  if (documents.exists(volume_file)) documents.write(volume_file, std::to_string(volume_));
}

void Settings::set_language(const std::string& language) {
  // Written before the field changes, so that a throw leaves the old language in force.
  host_.files.documents.write(language_file, language_of(language));
  language_ = language_of(language);
}

std::string Settings::read_or_create(const char* file, const std::string& initial) const {
  if (auto content = host_.files.documents.read(file)) return *content;
  host_.device.log(fmt::format("{} cannot be opened; it starts as \"{}\"", file, initial));
  // A failed write is only logged, so the program still starts, with the initial value.
  try {
    host_.files.documents.write(file, initial);
  } catch (const std::exception& error) {
    host_.device.log(error.what());
  }
  return initial;
}

}  // namespace quorin::core
