/*
 * Loads pictures and reworks their pixels on the CPU. Loaded surfaces become premultiplied
 * ARGB8888, the layout that the row-based helpers rely on: 32 bits a pixel with alpha in the top
 * byte. The size of a PNG or JPEG can also be read from its header alone, without decoding it.
 */
#include "engine/desktop/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <span>

namespace quorin::engine::desktop {
namespace {

constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;

std::span<Uint32> row(const SDL_Surface& surface, int y) {
  // The pitch is in bytes and may include padding: a width of 3 with a pitch of 16 puts rows 4
  // pixels apart.
  auto* first = static_cast<Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4);
  return {first, static_cast<std::size_t>(surface.w)};
}

// Past the end of the file this yields meaningless bytes but marks the stream as failed, so
// callers must check the stream.
Uint32 read_big_endian(std::istream& in, int bytes) {
  Uint32 number = 0;
  while (bytes-- > 0) number = number << 8 | static_cast<Uint8>(in.get());
  return number;
}

Size png_size(std::istream& in) {
  // Skips the 8-byte signature and the length and type of the first chunk, 4 bytes each; width and
  // height follow.
  in.seekg(16);
  const double width = read_big_endian(in, 4);
  return {width, static_cast<double>(read_big_endian(in, 4))};
}

// Skips from segment to segment until one begins a baseline or a progressive frame.
Size jpeg_size(std::istream& in) {
  for (;;) {
    const Uint32 marker = read_big_endian(in, 2);
    const Uint32 length = read_big_endian(in, 2);
    // The length counts its own two bytes, so a segment of 16 has 14 left to skip. Less than 2
    // would wrap around in the subtraction.
    if (!in || length < 2) return {};
    if (marker >= 0xFFC0 && marker <= 0xFFC2) break;
    in.ignore(length - 2);
  }
  // The byte for the sample precision comes before the height and the width.
  in.ignore(1);
  const double height = read_big_endian(in, 2);
  return {static_cast<double>(read_big_endian(in, 2)), height};
}

}  // namespace

Size peek_picture_size(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file + " is missing");
  const Uint32 magic = read_big_endian(in, 2);
  const Size size = magic == 0x8950 ? png_size(in) : magic == 0xFFD8 ? jpeg_size(in) : Size{};
  if (!in || size.width < 1 || size.height < 1) throw std::runtime_error(file + " is not a picture");
  return size;
}

Surface load_pixels(const std::string& file) {
  return premultiplied(Surface(or_throw(IMG_Load(file.c_str()), "read " + file)));
}

// Takes the surface over and returns it or its converted copy. Half-transparent white, 0x80FFFFFF,
// becomes 0x80808080; a second pass would darken it again, so call this once for a picture.
Surface premultiplied(Surface surface) {
  // Asked before the conversion, after which the format has an alpha mask in any case. A palette
  // may hold transparent colours.
  const bool has_alpha = surface->format->Amask != 0 || surface->format->palette;
  if (surface->format->format != format) {
    surface.reset(or_throw(SDL_ConvertSurfaceFormat(surface.get(), format, 0), "convert a picture"));
  }
  if (has_alpha) {
    SDL_PremultiplyAlpha(surface->w, surface->h, format, surface->pixels, surface->pitch, format,
                         surface->pixels, surface->pitch);
  }
  return surface;
}

// Averages blocks of 2 by 2 and needs at least one pixel. A width of 5 gives 2, without the last
// column; the clamping below serves sides of 1. Because colours are premultiplied, transparent
// pixels add no colour of their own.
Surface halved(const SDL_Surface& surface) {
  const int width = std::max(surface.w / 2, 1);
  const int height = std::max(surface.h / 2, 1);
  Surface half(or_throw(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "shrink a picture"));
  const auto last = static_cast<std::size_t>(surface.w - 1);
  for (int y = 0; y < height; ++y) {
    const auto upper = row(surface, 2 * y);
    const auto lower = row(surface, std::min(2 * y + 1, surface.h - 1));
    std::size_t x = 0;
    for (Uint32& pixel : row(*half, y)) {
      // Two channels at a time, each with a spare byte above it to carry into.
      constexpr Uint32 lanes = 0x00FF00FF;
      Uint32 even = 0, odd = 0;
      for (const Uint32 source :
           {upper[x], upper[std::min(x + 1, last)], lower[x], lower[std::min(x + 1, last)]}) {
        even += source & lanes;
        odd += source >> 8 & lanes;
      }
      // Four channels of 255 add up to 1020, which fits in 10 bits, and shifting by 2 gives 255
      // again. Fractions are dropped: 10, 20, 30 and 41 make 25.
      pixel = (even >> 2 & lanes) | (odd >> 2 & lanes) << 8;
      x += 2;
    }
  }
  return half;
}

void turn_into_coverage(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    // Copies green into all four channels, so 0xFF408020 becomes 0x80808080, which is
    // premultiplied white at that coverage.
    for (Uint32& pixel : row(surface, y)) pixel = (pixel >> 8 & 0xFF) * 0x01010101;
  }
}

bool is_opaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    for (const Uint32 pixel : row(surface, y)) {
      // Alpha is the top byte, so a smaller number means an alpha below 255.
      if (pixel < 0xFF000000) return false;
    }
  }
  return true;
}

// Positions outside take the nearest edge pixel, and the colour is returned as stored, still
// premultiplied if the surface is.
Color pixel_at(const SDL_Surface& surface, int x, int y) {
  const auto column = static_cast<std::size_t>(std::clamp(x, 0, surface.w - 1));
  Color color;
  SDL_GetRGBA(row(surface, std::clamp(y, 0, surface.h - 1))[column], surface.format, &color.r, &color.g,
              &color.b, &color.a);
  return color;
}

}  // namespace quorin::engine::desktop
