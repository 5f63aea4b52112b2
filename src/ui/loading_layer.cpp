#include "ui/loading_layer.h"

#include "engine/scene/sprite.h"
#include "ui/kit.h"
#include "ui/view.h"

namespace quorin::ui {

// Over the screen, but under the popups that are open: their answers are the way on.
void LoadingLayer::loading() {
  if (loading_group_) {
    loading_group_->to_front();
    kit_.popups.to_front();
    return;
  }
  const Rect& screen = kit_.metrics.screen;
  loading_group_ = kit_.scene().add_group();
  kit_.popups.to_front();
  loading_group_->add_rect(screen, Color::black)->set_alpha(0.2).swallow_touches();
  // The veil does the layer's work: without its animation it still keeps the screen below from touches.
  build_each(
      kit_, "loading", {[this, &screen] {
        constexpr int frames = 12;
        const engine::ImageSheet sheet(kit_.runtime.stage, "image_download/loader_85.png", {85, 85}, frames);
        const engine::Sequence turning{
            .name = "play", .frames = engine::frame_range(1, frames), .time = 1000, .loops = true};
        auto loader = loading_group_->add<Sprite>(sheet, std::vector{turning});
        loader->set_scale(1.5).move_to(screen.centre());
        loader->play("play");
      }});
}

void LoadingLayer::hide_loading() const {
  loading_group_.remove();
}

}  // namespace quorin::ui
