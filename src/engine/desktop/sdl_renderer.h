// The Renderer on SDL's OpenGL renderer.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "engine/desktop/fonts.h"
#include "engine/desktop/sdl_picture.h"
#include "engine/desktop/shared_cache.h"
#include "engine/desktop/window.h"

namespace quorin::engine::desktop {

class SdlRenderer : public Renderer {
 public:
  // Triangles as they go to SDL, with the state they are drawn in.
  struct Triangles {
    SDL_Texture* target;   // The window when null.
    SDL_Rect clip;         // In the target's pixels.
    SDL_Texture* texture;  // Plain colour when null.
    SDL_BlendMode blend;
    std::span<const SDL_Vertex> vertices;
    std::span<const int> indices;  // Into `vertices`, three for each triangle.
  };

  explicit SdlRenderer(WindowOptions options) : options_(std::move(options)) {}

  // Opened by its first use.
  Window& window();
  // The pixels of a frame, instead of showing it.
  Surface read_frame(const Drawing& drawing);
  // How many pictures, texts and shapes the last frame drew.
  int draw_count() const { return draw_count_; }
  // How many sizes of texture to draw into it has made. The driver keeps something of each for good.
  std::size_t target_sizes() const { return target_sizes_.size(); }
  // Sees each picture, text and shape that is drawn, for as long as it is set.
  void watch(std::function<void(const Triangles&)> watcher) { watcher_ = std::move(watcher); }

  Size screen_size() const override { return options_.size; }
  std::shared_ptr<Picture> load_picture(const std::string& file) override;
  std::shared_ptr<Stencil> load_stencil(const std::string& file) override;
  Size measure(std::string_view line, Font font) override { return fonts_.measure(line, font); }
  void frame(const Drawing& drawing) override;
  std::shared_ptr<Picture> capture(const Drawing& drawing) override;
  void clipped(const Rect& area, const Drawing& drawing) override;
  void masked(Stencil& stencil, const Quad& place, const Drawing& drawing) override;
  void draw_picture(Picture& picture, const Rect& source, const Quad& place, Color tint) override;
  void draw_text(std::string_view line, Font font, const Quad& place, Color color) override;
  void draw_triangles(std::span<const Point> corners, Color color) override;
  Usage usage() const override;

 private:
  // Where drawing goes at present.
  struct Target {
    SDL_Texture* texture = nullptr;  // The window when null.
    Transform to_pixels;
    Rect clip;  // In pixels.
    std::size_t mask_depth = 0;
  };

  struct TextLine {
    std::optional<Texture> texture;
    bool drawn = false;
  };

  // Triangles that wait to go to SDL in one call, for as long as they share a texture and a blend.
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  SDL_Renderer* sdl() { return window().sdl_renderer(); }
  Rect screen() const { return {0, 0, options_.size.width, options_.size.height}; }
  void compose(const Drawing& drawing);
  void draw_into(const Target& target, const Drawing& drawing);
  void aim(const Target& target);
  void clear_clip_area();
  void clear_corners(const Quad& pixels);
  Quad in_pixels(const Quad& place) const;
  void draw_quad(const Texture& texture, const Quad& uv, const Quad& pixels, Color tint, SDL_BlendMode blend);
  void draw(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
            std::span<const int> indices);
  void flush();
  // 0, 1, 2 and on.
  std::span<const int> in_order(std::size_t count);
  const Texture& layer(std::size_t depth);
  void note_size(const Texture& target);

  WindowOptions options_;
  Usage usage_;
  Fonts fonts_;
  std::unique_ptr<Window> window_;
  SharedCache<SdlPicture> pictures_;
  SharedCache<SdlStencil> stencils_;
  // A line keeps its texture only while every frame draws it.
  std::map<std::tuple<std::string, int, std::string>, TextLine, std::less<>> text_lines_;
  std::deque<std::optional<Texture>> layers_;
  std::vector<SDL_Vertex> vertices_;
  std::set<std::pair<double, double>> target_sizes_;
  std::vector<int> indices_;
  Batch batch_;
  Target target_;
  SDL_Rect clip_{};     // The target's, as SDL has it,
  bool aimed_ = false;  // unless SDL has been told of another target since.
  std::function<void(const Triangles&)> watcher_;
  int draw_count_ = 0;
};

}  // namespace quorin::engine::desktop
