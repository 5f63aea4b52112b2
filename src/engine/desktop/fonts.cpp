/*
 * Turns a family and a size into an open SDL_ttf face, and uses it to measure or draw a line. Two
 * caches work together: files_ remembers the font file of each family, and open_ holds the faces,
 * keyed by the address of that file name and the pixel size. A line is set in one face as a whole,
 * either its own or the widest family's.
 */
#include "engine/desktop/fonts.h"

#include <fontconfig/fontconfig.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/desktop/pixels.h"

namespace quorin::engine::desktop {
namespace {

// For a family that is not installed; it has Cyrillic.
constexpr const char* stand_in = "PT Sans:bold";
// For a line with characters that its own font lacks.
constexpr std::string_view widest_family = "DejaVu Sans:bold";

using Pattern = Owned<FcPattern, FcPatternDestroy>;

std::string property(FcPattern* pattern, const char* name) {
  FcChar8* value = nullptr;
  // The string belongs to the pattern, so callers get a copy.
  if (!pattern || FcPatternGetString(pattern, name, 0, &value) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(value);
}

// The file of the best match; with `exact`, only if that is of the family asked for.
std::string find_font(const std::string& name, bool exact) {
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
  if (!wanted) return {};
  // Read before the substitutions, which add other families to the pattern. Fontconfig offers its
  // nearest font for an unknown name too, so comparing the families is how a missing one is
  // noticed.
  const std::string family = property(wanted.get(), FC_FAMILY);
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
  return exact && property(match.get(), FC_FAMILY) != family ? "" : property(match.get(), FC_FILE);
}

// Expects valid UTF-8, since utf8::next throws on anything else. ASCII is taken as present, and a
// character that occurs twice counts twice.
int missing_glyphs(TTF_Font* font, std::string_view line) {
  int missing = 0;
  for (auto at = line.begin(); at != line.end();) {
    const char32_t character = utf8::next(at, line.end());
    if (character > 127 && !TTF_GlyphIsProvided32(font, character)) ++missing;
  }
  return missing;
}

}  // namespace

Fonts::Fonts() {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start the font engine: ") + SDL_GetError());
}

Fonts::~Fonts() {
  // Faces must be closed before TTF_Quit, and the members would otherwise be destroyed after it.
  open_.clear();
  TTF_Quit();
}

int Fonts::pixel_size(double size) {
  // Keeps sizes within 4 to 400: 12.5 becomes 13, 1000 becomes 400, and a size that is not a
  // number becomes 4.
  return size > 4 ? static_cast<int>(std::lround(std::min(size, 400.0))) : 4;
}

Size Fonts::measure(std::string_view line, Font font) {
  // The height is that of the line's own family even when another face supplies the letters, and
  // an empty line has it too, with a width of 0.
  const double height = TTF_FontHeight(open(font.family, pixel_size(font.size)));
  int width = 0;
  if (!line.empty()) TTF_SizeUTF8(choose(line, font), std::string(line).c_str(), &width, nullptr);
  return {static_cast<double>(width), height};
}

Surface Fonts::rasterise(std::string_view line, Font font) {
  SDL_Surface* letters =
      TTF_RenderUTF8_Blended(choose(line, font), std::string(line).c_str(), {255, 255, 255, 255});
  return premultiplied(Surface(or_throw(letters, "draw a text")));
}

// The returned reference has to stay good, because open() uses its address as a key. Map entries
// do not move, so nothing may be erased from files_ while faces are open.
const std::string& Fonts::file_of(std::string_view family) {
  if (const auto known = files_.find(family); known != files_.end()) return known->second;
  std::string file = find_font(std::string(family), true);
  if (file.empty()) file = find_font(stand_in, false);
  return files_[std::string(family)] = file;
}

TTF_Font* Fonts::open(std::string_view family, int pixels) {
  const std::string& file = file_of(family);
  const auto key = std::pair(&file, pixels);
  auto found = open_.find(key);
  if (found == open_.end()) {
    // Makes room before the new face is added, so the count never passes the limit.
    if (open_.size() >= most_open_faces) {
      open_.erase(
          std::ranges::min_element(open_, {}, [](const auto& entry) { return entry.second.last_used; }));
    }
    Owned<TTF_Font, TTF_CloseFont> font(or_throw(TTF_OpenFont(file.c_str(), pixels), "open a font"));
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    found = open_.emplace(key, Face{std::move(font)}).first;
  }
  found->second.last_used = ++uses_;
  return found->second.font.get();
}

// The face just used is the last to give way, so `own` outlives the opening of `other`.
TTF_Font* Fonts::choose(std::string_view line, Font font) {
  TTF_Font* own = open(font.family, pixel_size(font.size));
  const int missing = missing_glyphs(own, line);
  if (missing == 0) return own;
  TTF_Font* other = open(widest_family, pixel_size(font.size));
  // The other face must lack strictly fewer characters: if the line's own lacks 3, one that lacks
  // 2 wins and one that lacks 3 does not.
  return missing_glyphs(other, line) < missing ? other : own;
}

}  // namespace quorin::engine::desktop
