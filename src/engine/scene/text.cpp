/*
 * Breaks text into measured rows and draws them as a block centred on the origin. Each setter that
 * affects the layout runs lay_out again from the font size asked for: it breaks the lines, shrinks
 * the font while the limits are exceeded, and finally cuts what still does not fit. Drawing then
 * uses the stored rows without measuring again.
 */
#include "engine/scene/text.h"

#include <algorithm>

#include "engine/host/renderer.h"
#include "engine/host/utf8.h"
#include "engine/scene/stage.h"

namespace quorin::engine {
namespace {

constexpr double smallest_share = 0.6;  // Of the font size asked for, when a limit shrinks it.
constexpr double shrink_step = 0.94;
constexpr std::size_t longest_line = 1024;  // Bytes; more than any screen shows.
constexpr std::size_t most_lines = 200;     // Likewise, so that no text holds a frame up for long.
constexpr std::string_view ellipsis = "…";
constexpr Color emboss_shadow{0, 0, 0, 190};
constexpr Color emboss_light{255, 255, 255, 50};

}  // namespace

Text::Text(Stage& stage, std::string_view text, double size)
    : Node(stage), text_(printable(text)), family_(stage.font), font_size_(size) {
  lay_out();
}

Text& Text::set_text(std::string_view text) {
  // Compared with the text as kept after printable, so input that printable alters is laid out
  // again each time.
  if (text == text_) return *this;
  text_ = printable(text);
  return lay_out();
}

Text& Text::set_font(std::string_view family) {
  family_ = family;
  return lay_out();
}

Text& Text::set_font_size(double size) {
  font_size_ = size;
  return lay_out();
}

Text& Text::wrap(double width, Align align) {
  wrap_width_ = width;
  align_ = align;
  return lay_out();
}

Text& Text::limit(double width, double height) {
  limit_ = {width, height};
  return lay_out();
}

Text& Text::emboss() {
  change(embossed_, true);
  return *this;
}

Font Text::font() const {
  // Measuring and drawing share this size, so drawn_size_ must be set before any line is broken.
  return {family_, drawn_size_};
}

Text& Text::lay_out() {
  drawn_size_ = font_size_;
  break_lines();
  // Size 20 may shrink to just above 12: eight steps give about 12.2, and a ninth would fall below
  // the limit.
  while (overflows() && drawn_size_ * shrink_step > font_size_ * smallest_share) {
    drawn_size_ *= shrink_step;
    break_lines();
  }
  if (overflows()) cut_overflow();
  redraw();
  return *this;
}

void Text::break_lines() {
  lines_.clear();
  // The end itself counts as a start, so an empty text has one empty row and "a\n" has two. The
  // search for the widest row relies on there being at least one.
  for (std::size_t from = 0; from <= text_.size() && lines_.size() < most_lines;) {
    const std::size_t to = std::min(text_.find('\n', from), text_.size());
    break_paragraph(std::string_view(text_).substr(from, to - from));
    from = to + 1;
  }
  line_height_ = stage().renderer().measure("", font()).height;
  const double widest = std::ranges::max_element(lines_, {}, &Row::width)->width;
  // A wrapped block keeps its full width even if all rows are shorter, which gives the alignment
  // room to work.
  size_ = {wrap_width_ > 0 ? wrap_width_ : widest, line_height_ * static_cast<double>(lines_.size())};
}

void Text::break_paragraph(std::string_view paragraph) {
  // Runs at least once, so an empty paragraph still gives a row. Without wrapping it runs just
  // once, and whatever lies past longest_line is dropped.
  do {
    std::string_view line = whole_characters(paragraph, longest_line);
    if (wrap_width_ > 0)
      line = line.substr(0, std::max(fitting_bytes(line, wrap_width_), next_character(line, 0)));
    if (wrap_width_ > 0 && line.size() < paragraph.size()) {
      // The search includes the byte just after the line, so a word that fits exactly stays. If
      // "red g" fits of "red green", the space at 3 leaves "red", and the next row starts at
      // "green". A space at 0 is passed over, as it would give an empty row.
      const std::size_t space = paragraph.rfind(' ', line.size());
      if (space != std::string_view::npos && space > 0) line = line.substr(0, space);
    }
    lines_.push_back({std::string(line), width_of(line)});
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', line.size()), paragraph.size()));
  } while (wrap_width_ > 0 && !paragraph.empty() && lines_.size() < most_lines);
}

void Text::cut_overflow() {
  const std::size_t all_lines = lines_.size();
  // One line stays however low the limit is. Five lines of 20 under a limit of 50 become two.
  while (limit_.height > 0 && size_.height > limit_.height && lines_.size() > 1) {
    lines_.pop_back();
    size_.height -= line_height_;
  }
  if (limit_.width > 0) size_.width = std::min(size_.width, limit_.width);
  for (Row& row : lines_) {
    // The last row gets an ellipsis even if it fits, when lines below it were dropped.
    const bool more_follows = &row == &lines_.back() && lines_.size() < all_lines;
    if (row.width <= size_.width && !more_follows) continue;
    row.text.resize(fitting_bytes(row.text, size_.width - width_of(ellipsis)));
    row.text += ellipsis;
    row.width = width_of(row.text);
  }
}

bool Text::overflows() const {
  return (limit_.width > 0 && size_.width > limit_.width) ||
         (limit_.height > 0 && size_.height > limit_.height);
}

double Text::width_of(std::string_view line) const {
  return stage().renderer().measure(line, font()).width;
}

// The length of the longest beginning of `line` that is no wider than `width`.
std::size_t Text::fitting_bytes(std::string_view line, double width) const {
  if (width_of(line) <= width) return line.size();
  std::size_t fits = 0;
  std::size_t too_long = line.size();
  // The first `fits` bytes are narrow enough and the first `too_long` are not; halving the gap
  // keeps both true. The middle may split a character, so whole characters are measured and
  // returned.
  while (too_long - fits > 1) {
    const std::size_t middle = (fits + too_long) / 2;
    (width_of(whole_characters(line, middle)) <= width ? fits : too_long) = middle;
  }
  return whole_characters(line, fits).size();
}

void Text::draw_self(const Canvas& canvas) const {
  const double indent_share = align_ == Align::left ? 0 : align_ == Align::centre ? 0.5 : 1;
  const double relief = std::max(1.0, drawn_size_ / 18);
  const double opacity = canvas.color.a / 255.0;
  double top = -size_.height / 2;
  for (const Row& row : lines_) {
    // A centred row of 120 in a block of 200 starts at -100 + 0.5 * 80 = -60.
    const double left = -size_.width / 2 + indent_share * (size_.width - row.width);
    const auto place = [&](double drop) {
      return canvas.transform(Rect{left, top + drop, row.width, line_height_});
    };
    if (!bounding(place(0)).intersected(canvas.visible).empty()) {
      // Both edges go down before the letters, which cover all but their rims.
      if (embossed_) canvas.renderer.draw_text(row.text, font(), place(-1), emboss_light.faded(opacity));
      if (embossed_) canvas.renderer.draw_text(row.text, font(), place(relief), emboss_shadow.faded(opacity));
      canvas.renderer.draw_text(row.text, font(), place(0), canvas.color);
    }
    top += line_height_;
  }
}

}  // namespace quorin::engine
