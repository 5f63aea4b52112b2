// A line or a block of text. Any bytes may be given: what cannot be shown is replaced.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace quorin::engine {

struct Font;

class Text : public Node {
 public:
  enum class Align { left, centre, right };

  // In the stage's font. Whatever changes later, the anchor stays in its place.
  Text(Stage& stage, std::string_view text, double size);

  const std::string& text() const { return text_; }
  double font_size() const { return drawn_size_; }
  std::size_t line_count() const { return lines_.size(); }

  Text& set_text(std::string_view text);
  Text& set_font(std::string_view family);
  Text& set_font_size(double size);
  // Makes it a block of this width, broken at spaces, or inside a word that is too long.
  Text& wrap(double width, Align align = Align::left);
  // Keeps it inside a box: first by a smaller font, then by an ellipsis. A height of 0 is no limit.
  Text& limit(double width, double height = 0);
  // Gives the letters a dark edge below and a light one above.
  Text& emboss();

  Rect own_bounds() const override { return Rect::around({}, size_); }

 private:
  struct Row {
    std::string text;
    double width;
  };

  void draw_self(const Canvas& canvas) const override;
  Font font() const;
  Text& lay_out();
  void break_lines();
  void break_paragraph(std::string_view paragraph);
  void cut_overflow();
  bool overflows() const;
  double width_of(std::string_view line) const;
  std::size_t fitting_bytes(std::string_view line, double width) const;

  std::string text_;
  std::string family_;
  double font_size_;
  double wrap_width_ = 0;
  Align align_ = Align::left;
  Size limit_;
  bool embossed_ = false;

  double drawn_size_ = 0;
  double line_height_ = 0;
  std::vector<Row> lines_;
  Size size_;
};

}  // namespace quorin::engine
