/*
 * Builds the settings window over the hub and carries out what its rows ask for. create() first
 * makes the window, whose free room is kept in content_, then divides that room into five rows and
 * finally hands both the room and the group of rows to the clan screens. Language and volume take
 * effect here at once, while the rating switch only sends a request and is redrawn when the hub
 * gets the reply. Changing the language rebuilds the bar, the hub and this overlay, since their
 * words are chosen as they are built.
 */
#include "screens/hub/settings_overlay.h"

#include <fmt/core.h>

#include "core/settings.h"
#include "engine/widgets/slider.h"
#include "screens/hub/clan_screens.h"
#include "screens/hub/hub.h"
#include "screens/hub/user_searching_menu.h"
#include "ui/screens/community_screens.h"
#include "ui/screens/entry_screens.h"

namespace quorin::hub {
namespace {

const std::string folder = "images/game/settings";

// Must agree with the rows that create() adds, as row() divides the room by it.
constexpr int row_count = 5;
const std::string label = "show_settings";
constexpr Color dimming{0, 0, 100, 125};
constexpr Color other_language{80, 114, 143};

// Shares of the screen's width.
constexpr double slider_width = 0.23;
constexpr double switch_width = 0.2;

std::string percent(int volume) {
  return fmt::format("{}%", volume);
}

}  // namespace

// Everything is laid out in the screen's coordinates, which the clan forms' text fields use too. Each part is
// built on its own, so that a failure leaves the rest, and the way out, in place.
void SettingsOverlay::create() {
  // Both members must be set before the rows are built: row() measures from content_, and the rows
  // are added to the group.
  content_ = add_window();
  settings_items_menu_group_ = add_group();
  ui::build_each(kit_, label,
                 {[this] { add_language_row(row(0)); }, [this] { add_volume_row(row(1)); },
                  [this] { add_rating_row(row(2)); }, [this] { add_search_row(row(3)); },
                  [this] { add_support_row(row(4)); }});
  settings_clan_menu_group_ = add<ClanScreens>(game_, hub_, content_, settings_items_menu_group_);
}

// Returns the room below its line. The window is laid out by the screen's measures, not by its pictures.
Rect SettingsOverlay::add_window() {
  const double top = kit_.metrics.header_bg_height;
  // Starts below the top bar, which stays clear, and keeps touches from the hub behind.
  add_rect({0, top, W, H}, dimming)->swallow_touches();
  // With a bar of 100 on a screen 800 high, the panel is 680 high around 450, from 110 to 790.
  const Rect panel = Rect::around({W / 2, (top + H) / 2}, {0.98 * W, H - 1.2 * top});
  ui::add_backdrop(kit_, *this, folder + "/bg.png", panel, label, 0.02 * H);

  auto close = ui::add_close_control(
      kit_, *this, folder + "/set_close", 0.08 * H, [this] { settings_return_button_listner(); }, label);
  const double side = close->height();
  close->move_to(panel.right() - 0.8 * side, panel.top() + 0.8 * side);
  kit_.back_key.push(close);

  add_text(languages_("settings", "settings_text"), 1.2 * text_size_)
      ->place(Anchor::left, panel.left() + 2 * step_, close->y());
  // Has no height until the picture is there. If that fails, the rows simply start at this line.
  Rect rule{W / 2 - 0.48 * panel.width, close->y() + 0.75 * side, 0.96 * panel.width, 0};
  ui::build_each(kit_, label, {[&] {
                   auto line = add_image(folder + "/line.png");
                   rule = line->stretch(rule.width, line->height()).move_to(W / 2, rule.y).bounds();
                 }});
  return {rule.left(), rule.bottom(), rule.width, panel.bottom() - 1.5 * step_ - rule.bottom()};
}

void SettingsOverlay::settings_return_button_listner() {
  sounds_.play(sounds_.exit_window);
  hub_.hide_settings();
  game_.screens.entry->PLAY_BG = false;
}

Rect SettingsOverlay::row(int index) const {
  // In a room 500 high each row gets 100, so row 2 starts 200 below the room's top.
  const double height = content_.height / row_count;
  return {content_.left() + 2 * step_, content_.top() + index * height, content_.width - 4 * step_, height};
}

Handle<Text> SettingsOverlay::add_label(const Rect& row, const std::string& text) {
  auto label = settings_items_menu_group_->add_text(text, text_size_);
  label->limit(0.7 * row.width).place(Anchor::left, row.at(Anchor::left));
  return label;
}

void SettingsOverlay::add_language_row(const Rect& row) {
  add_label(row, languages_("settings", "change_lang"));
  // The choices are set from right to left: each one moves this edge to its own left side, less a
  // gap of four steps.
  double right = row.right();
  for (const auto& [language, name] : {std::pair{"ru", "Рус"}, std::pair{"en", "Eng"}}) {
    const Color color = settings_.LANG() == language ? Color::white : other_language;
    auto choice = settings_items_menu_group_->add_text(name, text_size_, color);
    right = choice->place(Anchor::right, right, row.centre().y).bounds().left() - 4 * step_;
    // The name is captured by an explicit copy, as it comes from a structured binding. It points
    // to a literal, so it stays valid after the loop.
    choice->on_release([this, language = language] { change_language_function(language); });
  }
}

// The slider's track, fill and handle are plain boxes where their pictures are missing; its frame is left
// out.
void SettingsOverlay::add_volume_row(const Rect& row) {
  Group& rows = *settings_items_menu_group_;
  const Rect label_area = add_label(row, languages_("settings", "volume"))->bounds();
  auto value = rows.add_text(percent(settings_.VOLUME()), text_size_);
  value->place(Anchor::left, label_area.right() + 2 * step_, row.centre().y);

  // The slider takes its height from the label, so it follows the text's size.
  const engine::SliderLook look{.size = {slider_width * W, label_area.height},
                                .handle_size = {0.75 * label_area.height, label_area.height}};
  auto slider = rows.add<engine::Slider>(look, settings_.VOLUME());
  slider->move_to(row.right() - look.size.width / 2, row.centre().y);
  const Rect track = slider->track_area();
  const double corner = track.height / 4;
  ui::add_backdrop(kit_, slider->track(), folder + "/maska11.png", track, label, corner);
  ui::add_backdrop(kit_, slider->fill(), folder + "/handle_bg.png", track, label, corner);
  ui::add_backdrop(kit_, slider->handle(), folder + "/handle.png", slider->handle_area(), label, corner);
  // Added after the slider, so that the frame lies over it.
  ui::build_each(kit_, label, {[&] { rows.add_image(folder + "/maska_.png", slider->bounds()); }});
  // The phase is ignored, so the volume is applied and saved at each change, also in the middle of
  // a drag.
  slider->on_change([this, value](int volume, engine::Phase) {
    value->set_text(percent(volume));
    change_volume(volume);
  });
}

void SettingsOverlay::add_rating_row(const Rect& row) {
  const Rect label_area = add_label(row, languages_("rating", "rating"))->bounds();
  // The area and the group must exist before draw_clicker(), which reads both and is called again
  // by the hub after a change.
  switch_area_ = {row.right() - switch_width * W, label_area.top(), switch_width * W, label_area.height};
  rating_on_btn_ = settings_items_menu_group_->add_group();
  draw_clicker();
}

// The strip takes the row's touches, also as the plain box that stands in for it.
Handle<Node> SettingsOverlay::add_menu_row(const Rect& row, const char* key) {
  auto strip = ui::add_backdrop(kit_, *settings_items_menu_group_, folder + "/menu_bg1.png",
                                Rect::around(row.centre(), {content_.width, 0.9 * row.height}), label,
                                0.2 * row.height);
  add_label(row, languages_("settings", key));
  return strip;
}

void SettingsOverlay::add_search_row(const Rect& row) {
  add_menu_row(row, "user_searching")->on_release([this] {
    game_.screens.community->show_user_search_stage();
  });
}

void SettingsOverlay::add_support_row(const Rect& row) {
  auto strip = add_menu_row(row, "support");
  strip->on_touch([this](const Touch& touch) {
    // While this is false, Hub::show_profile() asks for support messages each time it runs.
    if (touch.began()) game_.USER.read_message = false;
    return true;
  });
  strip->on_release(
      [this] { game_.screens.community->create_private_message(protocol::support_user_id, "support"); });
}

// A language that cannot be saved is not taken up.
void SettingsOverlay::change_language_function(const std::string& language) try {
  // Choosing the present language must not rebuild the screens for nothing.
  if (language == settings_.LANG()) return;
  settings_.set_language(language);
  hub_.show_top_info_bar();
  hub_.show_profile();
  // This replaces the very overlay that is running the method, so it has to be the last step.
  hub_.show_settings();
} catch (...) {
  errors_.report("change_language_function");
}

// The channels keep their levels relative to each other, as long as there are any to keep.
void SettingsOverlay::change_volume(int volume) {
  // Read before set_volume() overwrites it, as the ratio below needs the old value.
  const double old_volume = settings_.VOLUME();
  settings_.set_volume(volume);
  engine::Mixer& mixer = kit_.runtime.mixer;
  for (int channel = 1; channel <= engine::Audio::channel_count; ++channel) {
    // From 80 to 40, a channel at 0.4 goes to 0.2. From 0 there is no ratio to apply, so each
    // channel gets the volume itself: 30 gives 0.3.
    const double level = old_volume > 0 ? mixer.volume(channel) * volume / old_volume : volume / 100.0;
    mixer.set_volume(channel, level);
  }
  settings_.save_volume();
}

// Only the half that the knob is on can be touched. The picture shows both halves; where it is missing, a
// plate on that half bears the state's word.
void SettingsOverlay::draw_clicker() {
  const bool on = game_.USER.rating_on;
  // Removes the old touch area too, which still carries the former state.
  rating_on_btn_->clear();
  Rect half = switch_area_;
  half.width /= 2;
  // On is the right half: for a switch from 700 to 900, the half runs from 800 to 900 when on and
  // from 700 to 800 when off.
  if (on) half.x += half.width;

  Group& group = *rating_on_btn_;
  const std::string picture = languages_.picture(folder, on ? "on.png" : "off.png");
  auto shown = ui::add_or_stand_in(
      kit_, group, [&] { return group.add_image(picture, switch_area_); }, half.size(),
      languages_("settings", on ? "on" : "off"), "draw_clicker");
  // The picture was already placed over the whole switch. The plate is not an Image and has yet to
  // be moved to its half.
  if (!dynamic_cast<Image*>(shown.get())) shown->move_to(half.centre());
  // Added last, to lie over the picture. It keeps the state it was drawn with, so each change of
  // state needs a new drawing.
  group.add_rect(half, Color::transparent)->on_release([this, on] { rating_on_btn_listener(on); });
}

void SettingsOverlay::rating_on_btn_listener(bool on) try {
  // Holds the link and the state but not the overlay, which may be gone by the time the question
  // is answered.
  const auto send = [&link = game_.link, on] {
    link.send_request_to_server(protocol::request::HideShowProfileRequest{on ? 1 : 0});
  };
  kit_.popups.pop_up_menu({languages_("rating", "turn_off_rating"),
                           languages_("rating", on ? "do_not_show_in_rating" : "show_in_rating"),
                           {{ui::Answer::yes, send}, {ui::Answer::no}}});
} catch (...) {
  errors_.report("rating_on_btn_listener");
}

void SettingsOverlay::create_account_button_listner() const {
  hub_.show_user_account_stage();
}

void SettingsOverlay::statistic_button_listner() {
  hub_.hide_settings();
  game_.screens.community->show_statistic();
}

Handle<UserSearchingMenu> SettingsOverlay::show_user_searching_menu() {
  // The menu is a child of the overlay, laid out in the same room as the rows, and goes when the
  // overlay goes.
  return add<UserSearchingMenu>(game_, content_);
}

}  // namespace quorin::hub
