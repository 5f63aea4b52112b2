/*
 * Fits lines of text into a box and returns their glyph outlines as SVG path data. The lines are
 * measured at a large fixed font size, one pair of scales is chosen for all of them, and each
 * outline is then moved through a matrix to its place. Cairo serves for metrics and paths alone;
 * nothing is painted.
 */
#include "baker/lettering.h"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

namespace quorin::art {
namespace {

constexpr double em = 1000;
constexpr double line_pitch = 1.42;      // In heights of a capital.
constexpr double narrowest_look = 0.85;  // Long words are squeezed this far before they shrink.

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Canvas canvas_with(const std::string& font) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  Canvas canvas(cairo_create(surface), cairo_destroy);
  // The canvas holds its own reference to the surface, so ours can be given up here.
  cairo_surface_destroy(surface);

  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting would bend outlines and widths to the pixel grid of the measuring size, and those
  // distortions would be scaled along with the text.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(canvas.get(), options);
  cairo_font_options_destroy(options);

  cairo_select_font_face(canvas.get(), font.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(canvas.get(), em);
  return canvas;
}

cairo_text_extents_t measure(const Canvas& canvas, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(canvas.get(), text.c_str(), &extents);
  return extents;
}

std::string path_data(const Canvas& canvas, const std::string& text, const cairo_matrix_t& place) {
  cairo_new_path(canvas.get());
  cairo_move_to(canvas.get(), 0, 0);
  cairo_text_path(canvas.get(), text.c_str());
  cairo_path_t* path = cairo_copy_path(canvas.get());

  std::string data;
  // Each step is a header followed by its points, and the header's length counts itself; a closing
  // step has no points.
  for (int step = 0; step < path->num_data; step += path->data[step].header.length) {
    // Cairo numbers its steps move, line, curve and close from 0 to 3, matching the SVG letters.
    data += "MLCZ"[path->data[step].header.type];
    for (int i = 1; i < path->data[step].header.length; ++i) {
      auto [x, y] = path->data[step + i].point;
      cairo_matrix_transform_point(&place, &x, &y);
      data += fmt::format("{:.2f} {:.2f} ", x, y);
    }
  }
  cairo_path_destroy(path);
  return data;
}

}  // namespace

std::string outline(const Lettering& box) {
  const Canvas canvas = canvas_with(box.font);
  std::vector<std::string> lines;
  // Starting at 1 keeps blank lines from causing a division by zero.
  double widest = 1;
  std::istringstream text(box.text);
  for (std::string line; std::getline(text, line, '|');) {
    widest = std::max(widest, measure(canvas, line).width);
    lines.push_back(line);
  }

  // The height of "H" stands for any text, so tails and accents change neither size nor baseline.
  // Two lines are 2.42 capitals tall.
  const double capital = measure(canvas, "H").height;
  const double tall = capital * (1 + line_pitch * static_cast<double>(std::ssize(lines) - 1));
  // Say the height allows a scale of 1 and the widest line measures 200. A box 170 wide keeps
  // scale_y at 1 and squeezes scale_x to 0.85; a box 136 wide gives 0.8 and 0.68, the same squeeze
  // on smaller letters.
  const double scale_y = std::min(box.height / tall, box.width / (widest * narrowest_look));
  const double scale_x = std::min(scale_y, box.width / widest);

  std::string data;
  double baseline = box.y + (box.height - tall * scale_y) / 2 + capital * scale_y;
  for (const std::string& line : lines) {
    const cairo_text_extents_t ink = measure(canvas, line);
    // Taking off the bearing aligns the visible ink, not the pen's origin: with `align` 0 the ink
    // starts exactly at box.x.
    const double left = box.x + (box.width - ink.width * scale_x) * box.align - ink.x_bearing * scale_x;
    data += path_data(canvas, line, {scale_x, 0, 0, scale_y, left, baseline});
    baseline += capital * line_pitch * scale_y;
  }
  return data;
}

}  // namespace quorin::art
