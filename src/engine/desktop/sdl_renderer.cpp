/*
 * Draws pictures, text and triangles through SDL_RenderGeometry. Drawing calls map their corners
 * to the pixels of the current target and pass triangles to draw(), which gathers them until the
 * texture, blend, clip or target changes and flush() sends them. clipped(), masked() and capture()
 * redirect a drawing through draw_into(), which nests and puts the former target back. compose()
 * frames it all: it aims at the window, runs the drawing, sends the last batch and drops text that
 * went undrawn.
 */
#include "engine/desktop/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace quorin::engine::desktop {
namespace {

constexpr Rect whole_texture{0, 0, 1, 1};
constexpr int quad_triangles[] = {0, 1, 2, 0, 2, 3};
constexpr double widest_text = 8000;  // Pixels; a longer line is rasterised smaller and stretched.

// Converting a double beyond a float's range is undefined, hence the clamp. Up to a million, a
// float still tells sixteenths of a pixel apart.
SDL_FPoint to_sdl(Point point) {
  constexpr double far = 1e6;
  return {static_cast<float>(std::clamp(point.x, -far, far)),
          static_cast<float>(std::clamp(point.y, -far, far))};
}

// Multiplies the colour by its alpha, as the textures have theirs: white at alpha 128 becomes 128
// in each channel.
SDL_Color to_sdl(Color color) {
  const Color shaded = color * Color{color.a, color.a, color.a};
  return {shaded.r, shaded.g, shaded.b, color.a};
}

// Rounds the edges and not the size, so that neighbours still meet: x 0.4 and width 1.3 end at
// 1.7, which gives 0 to 2, a width of 2.
SDL_Rect to_sdl(const Rect& rect) {
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  return {whole(rect.x), whole(rect.y), whole(rect.right()) - whole(rect.x),
          whole(rect.bottom()) - whole(rect.y)};
}

// From pixels of a picture to the 0..1 of its texture.
Transform to_uv(Size size) {
  return {.a = 1 / size.width, .d = 1 / size.height};
}

// Measured along the sides, so it holds for a turned quad too.
Size extent(const Quad& quad) {
  return {(quad[1] - quad[0]).length(), (quad[3] - quad[0]).length()};
}

}  // namespace

Window& SdlRenderer::window() {
  if (!window_) window_ = std::make_unique<Window>(options_);
  return *window_;
}

std::shared_ptr<Picture> SdlRenderer::load_picture(const std::string& file) {
  return pictures_.get(file, [&] { return std::make_shared<SdlPicture>(file, usage_); });
}

std::shared_ptr<Stencil> SdlRenderer::load_stencil(const std::string& file) {
  return stencils_.get(file, [&] { return std::make_shared<SdlStencil>(file, usage_); });
}

Renderer::Usage SdlRenderer::usage() const {
  Usage usage = usage_;
  usage.text_lines = text_lines_.size();
  usage.fonts = fonts_.open_faces();
  return usage;
}

void SdlRenderer::frame(const Drawing& drawing) {
  compose(drawing);
  SDL_RenderPresent(sdl());
}

Surface SdlRenderer::read_frame(const Drawing& drawing) {
  compose(drawing);
  const SDL_Rect area = to_sdl(Rect{0, 0, window().output_size().width, window().output_size().height});
  Surface pixels(or_throw(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGB888),
                          "read a frame"));
  SDL_RenderReadPixels(sdl(), &area, pixels->format->format, pixels->pixels, pixels->pitch);
  return pixels;
}

void SdlRenderer::compose(const Drawing& drawing) {
  draw_count_ = 0;
  // What a frame that failed half-way left is dropped, and SDL may have been told of other targets since.
  batch_.vertices.clear();
  batch_.indices.clear();
  aimed_ = false;
  const Transform fit = window().to_output();
  aim({.to_pixels = fit, .clip = bounding(fit(screen()))});
  SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
  // SDL_RenderClear ignores the clip, so whatever the window shows outside the game's screen turns
  // black as well.
  SDL_RenderClear(sdl());
  drawing();
  // No later change of state would push the last batch out before the frame is shown or read.
  flush();
  std::erase_if(text_lines_, [](auto& entry) { return !entry.second.drawn; });
  for (auto& entry : text_lines_) entry.second.drawn = false;
}

std::shared_ptr<Picture> SdlRenderer::capture(const Drawing& drawing) {
  const double scale = window().to_output().a;
  // Rounded up to keep the last part of a pixel: 333 units at a scale of 1.25 are 416.25 pixels,
  // so 417.
  const Rect pixels{0, 0, std::ceil(screen().width * scale), std::ceil(screen().height * scale)};
  auto still = std::make_shared<SdlPicture>(sdl(), screen_size(), pixels.size(), usage_);
  // Never null: the constructor has filled level 0, and without a file no other level is chosen.
  const Texture& texture = *still->texture(sdl(), 1);
  note_size(texture);
  // Beyond the picture too, which its edge's filtering reaches into.
  draw_into({texture.sdl(), {}, {0, 0, texture.size().width, texture.size().height}},
            [&] { clear_clip_area(); });
  // Going back to the former target flushes, so the still is complete when it is returned.
  draw_into({texture.sdl(), {.a = scale, .d = scale}, pixels}, drawing);
  return still;
}

void SdlRenderer::clipped(const Rect& area, const Drawing& drawing) {
  Target narrower = target_;
  // A clip can only narrow the one around it. A turned area is clipped to the upright box that
  // bounds it.
  narrower.clip = target_.clip.intersected(bounding(target_.to_pixels(area)));
  // To SDL an empty clip rectangle is none at all.
  if (narrower.clip.width >= 1 && narrower.clip.height >= 1) draw_into(narrower, drawing);
}

// Draws onto a clear layer, rubs out what the stencil hides, and lays the rest over the target.
void SdlRenderer::masked(Stencil& stencil, const Quad& place, const Drawing& drawing) {
  const Texture& sheet = layer(target_.mask_depth);
  const Quad pixels = in_pixels(place);
  // The greater depth gives a mask inside `drawing` a layer of its own, so it does not overwrite
  // this one.
  draw_into({sheet.sdl(), target_.to_pixels, target_.clip, target_.mask_depth + 1}, [&] {
    // The layer still holds what an earlier mask left there.
    clear_clip_area();
    drawing();
    const Texture& coverage = static_cast<SdlStencil&>(stencil).texture(sdl());
    draw_quad(coverage, Transform{}(whole_texture), pixels, Color::white, blend_keep_inside());
    // The stencil's quad changes only the pixels under it. An upright quad fills its bounding box,
    // but a turned one leaves corners that would be copied with the rest.
    if (pixels[0].y != pixels[1].y) clear_corners(pixels);
  });
  // Only this box is copied back, which drops what was drawn beyond the stencil. Layer and target
  // share pixel coordinates, so the area serves as source and as destination.
  const Rect area = bounding(pixels).intersected(target_.clip);
  if (!area.empty())
    draw_quad(sheet, to_uv(sheet.size())(area), Transform{}(area), Color::white, blend_over());
}

void SdlRenderer::draw_picture(Picture& picture, const Rect& source, const Quad& place, Color tint) {
  auto& own = static_cast<SdlPicture&>(picture);
  const Quad pixels = in_pixels(place);
  const Size drawn = extent(pixels);
  // The larger ratio decides, so a picture squeezed in one direction keeps its detail: ratios of
  // 0.25 and 0.5 pick 0.5, the full-size level.
  const Texture* texture =
      own.texture(sdl(), std::max(drawn.width / source.width, drawn.height / source.height));
  if (!texture) return;
  // opaque() is known only once texture() has read the pixels, so it is asked afterwards. With an
  // opaque tint too, nothing below would show through and blending can be left out.
  const SDL_BlendMode blend = own.opaque() && tint.a == 255 ? SDL_BLENDMODE_NONE : blend_over();
  draw_quad(*texture, own.to_uv()(source), pixels, tint, blend);
}

void SdlRenderer::draw_text(std::string_view line, Font font, const Quad& place, Color color) {
  Quad pixels = in_pixels(place);
  const Size drawn = extent(pixels);
  if (line.empty() || drawn.width < 1 || drawn.height < 1) return;

  // Rasterised at the size it has in real pixels, whatever scales lie in between.
  const double zoom =
      drawn.height / fonts_.measure("", font).height * std::min(widest_text / drawn.width, 1.0);
  const int size = Fonts::pixel_size(Fonts::pixel_size(font.size) * zoom);
  // The map's std::less<> compares without building strings; they are copied only for a new line.
  // Colour is no part of the key, as it is applied as a tint.
  auto found = text_lines_.find(std::tuple(font.family, size, line));
  if (found == text_lines_.end())
    found = text_lines_.try_emplace({std::string(font.family), size, std::string(line)}).first;
  TextLine& entry = found->second;
  // Tested apart from the lookup: should rasterising throw, the entry stays without a texture and
  // the next draw tries again.
  if (!entry.texture) {
    entry.texture.emplace(sdl(), *fonts_.rasterise(line, {font.family, static_cast<double>(size)}),
                          usage_.texture_bytes);
  }
  entry.drawn = true;

  // Upright text of just about its texture's size is laid pixel on pixel.
  const Size own = entry.texture->size();
  const bool upright = pixels[0].y == pixels[1].y && pixels[0].x < pixels[1].x && pixels[0].y < pixels[3].y;
  // The width may differ by 2 pixels and a fiftieth: a line drawn 500 wide may be off by 12.
  if (upright && std::abs(own.width - drawn.width) <= 2 + drawn.width / 50 &&
      std::abs(own.height - drawn.height) <= 2) {
    const Rect exact = Rect::around(bounding(pixels).centre(), own);
    pixels = Transform{}(Rect{std::round(exact.x), std::round(exact.y), own.width, own.height});
  }
  draw_quad(*entry.texture, Transform{}(whole_texture), pixels, color, blend_over());
}

void SdlRenderer::draw_triangles(std::span<const Point> corners, Color color) {
  ++draw_count_;
  // A scratch buffer shared with clear_corners(); draw() copies from it before returning.
  vertices_.clear();
  const SDL_Color colour = to_sdl(color);
  for (const Point corner : corners) vertices_.push_back({to_sdl(target_.to_pixels(corner)), colour, {}});
  draw(nullptr, color.a == 255 ? SDL_BLENDMODE_NONE : blend_over(), vertices_, in_order(vertices_.size()));
}

void SdlRenderer::draw_into(const Target& target, const Drawing& drawing) {
  const Target before = target_;
  aim(target);
  try {
    drawing();
  } catch (...) {
    // The former target is back before the exception travels on, so whoever catches it can go on
    // drawing.
    aim(before);
    throw;
  }
  aim(before);
}

void SdlRenderer::aim(const Target& target) {
  const SDL_Rect clip = to_sdl(target.clip);
  const bool elsewhere = !aimed_ || target.texture != target_.texture;
  // Vertices are already in pixels, so a new transform or mask depth alone needs no flush. Another
  // texture or clip does, since waiting triangles belong to the old ones.
  if (!elsewhere && SDL_RectEquals(&clip, &clip_)) {
    target_ = target;
    return;
  }
  flush();
  target_ = target;
  clip_ = clip;
  aimed_ = true;
  if (elsewhere) {
    SDL_SetRenderTarget(sdl(), target.texture);
    // The window's rows run the other way from a texture's, but SDL works a clip out anew only when it
    // changes.
    SDL_RenderSetClipRect(sdl(), nullptr);
  }
  SDL_RenderSetClipRect(sdl(), &clip);
}

// Draws clear triangles without blending, because SDL_RenderClear would wipe the whole target.
void SdlRenderer::clear_clip_area() {
  const auto x = static_cast<float>(clip_.x), y = static_cast<float>(clip_.y);
  const auto right = static_cast<float>(clip_.x + clip_.w), bottom = static_cast<float>(clip_.y + clip_.h);
  const std::array<SDL_Vertex, 4> corners{
      {{{x, y}, {}, {}}, {{right, y}, {}, {}}, {{right, bottom}, {}, {}}, {{x, bottom}, {}, {}}}};
  draw(nullptr, SDL_BLENDMODE_NONE, corners, quad_triangles);
}

// Rubs out the four triangles between a turned quad and the upright box around it.
void SdlRenderer::clear_corners(const Quad& pixels) {
  const Rect box = bounding(pixels);
  vertices_.clear();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Point from = pixels[i];
    const Point to = pixels[(i + 1) % pixels.size()];
    // Of two neighbouring corners one touches the left or right of the box and the other its top
    // or bottom; the box's corner takes x from the first and y from the second. In a box of 10 by
    // 10, going from (5, 0) to (10, 5) gives (10, 0).
    const bool from_is_at_a_side = std::abs(from.x - box.centre().x) > std::abs(to.x - box.centre().x);
    const Point corner = from_is_at_a_side ? Point{from.x, to.y} : Point{to.x, from.y};
    for (const Point point : {from, corner, to}) vertices_.push_back({to_sdl(point), {}, {}});
  }
  draw(nullptr, SDL_BLENDMODE_NONE, vertices_, in_order(vertices_.size()));
}

Quad SdlRenderer::in_pixels(const Quad& place) const {
  Quad pixels;
  std::ranges::transform(place, pixels.begin(), target_.to_pixels);
  return pixels;
}

void SdlRenderer::draw_quad(const Texture& texture, const Quad& uv, const Quad& pixels, Color tint,
                            SDL_BlendMode blend) {
  ++draw_count_;
  const SDL_Color colour = to_sdl(tint);
  std::array<SDL_Vertex, 4> corners{};
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = {to_sdl(pixels[i]), colour, to_sdl(uv[i])};
  draw(texture.sdl(), blend, corners, quad_triangles);
}

void SdlRenderer::draw(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices) {
  // The spans point at the caller's own arrays, so a watcher must copy what it wants to keep.
  if (watcher_) watcher_({target_.texture, clip_, texture, blend, vertices, indices});
  if (texture != batch_.texture || blend != batch_.blend) {
    flush();
    batch_.texture = texture;
    batch_.blend = blend;
  }
  const int first = static_cast<int>(batch_.vertices.size());
  batch_.vertices.insert(batch_.vertices.end(), vertices.begin(), vertices.end());
  // Indices are shifted past the vertices already waiting: after one quad, 0, 1, 2 become 4, 5, 6.
  for (const int index : indices) batch_.indices.push_back(first + index);
}

// A texture named by the batch has to live until this has run.
void SdlRenderer::flush() {
  if (batch_.indices.empty()) return;
  // SDL takes the blend from the texture if there is one, and otherwise from the renderer.
  if (batch_.texture) SDL_SetTextureBlendMode(batch_.texture, batch_.blend);
  else SDL_SetRenderDrawBlendMode(sdl(), batch_.blend);
  SDL_RenderGeometry(sdl(), batch_.texture, batch_.vertices.data(), static_cast<int>(batch_.vertices.size()),
                     batch_.indices.data(), static_cast<int>(batch_.indices.size()));
  batch_.vertices.clear();
  batch_.indices.clear();
}

// The table only grows, and shorter requests share its start. The span holds until a longer one is
// asked for.
std::span<const int> SdlRenderer::in_order(std::size_t count) {
  if (indices_.size() < count) {
    indices_.resize(count);
    std::iota(indices_.begin(), indices_.end(), 0);
  }
  return std::span(indices_).first(count);
}

// One for each depth of masks within masks; as large as anything that is drawn into. It only grows, so that
// few sizes of it are ever made.
const Texture& SdlRenderer::layer(std::size_t depth) {
  // A deque that grows at its end keeps references valid, and masked() holds one to its sheet
  // while deeper masks add theirs.
  if (layers_.size() <= depth) layers_.resize(depth + 1);
  const Size size{window().output_size().width + 1, window().output_size().height + 1};
  std::optional<Texture>& sheet = layers_[depth];
  if (!sheet || sheet->size().width < size.width || sheet->size().height < size.height) {
    // The batch may hold the one it replaces.
    flush();
    // Each side keeps the larger length: a sheet of 1000 by 600 that must hold 801 by 901 is
    // remade at 1000 by 901.
    note_size(sheet.emplace(sdl(),
                            Size{std::max(size.width, sheet ? sheet->size().width : 0),
                                 std::max(size.height, sheet ? sheet->size().height : 0)},
                            usage_.texture_bytes));
  }
  return *sheet;
}

void SdlRenderer::note_size(const Texture& target) {
  target_sizes_.emplace(target.size().width, target.size().height);
}

}  // namespace quorin::engine::desktop
