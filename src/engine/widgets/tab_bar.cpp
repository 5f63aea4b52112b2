#include "engine/widgets/tab_bar.h"

namespace quorin::engine {

TabBar::TabBar(Stage& stage, TabBarLook look, const std::vector<std::string>& labels)
    : Group(stage), look_(std::move(look)) {
  const double column = look_.width / static_cast<double>(labels.size());
  for (const std::string& label : labels) {
    const std::size_t index = tabs_.size();
    auto tab = add_group();
    tab->set_x((static_cast<double>(index) + 0.5) * column - look_.width / 2);
    tabs_.push_back(tab->add_image(look_.unselected));
    tab->add_text(label, look_.tab_size.height / 2)
        ->limit(column)
        .emboss()
        .place(Anchor::top, 0, look_.tab_size.height / 2);
    tab->on_release([this, index] {
      if (index == selected_) return;
      select(index);
      selections_.emit(index);
    });
  }
  select(0);
}

void TabBar::select(std::size_t index) {
  selected_ = index;
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    tabs_[i]->set_picture(i == index ? look_.selected : look_.unselected);
    tabs_[i]->stretch(look_.tab_size.width, look_.tab_size.height);
  }
}

Listener TabBar::on_select(std::function<void(std::size_t)> listener) {
  return selections_.connect(lifetime(), std::move(listener));
}

}  // namespace quorin::engine
