/*
 * Lets the player put two copies of one card into places, asks the server what they would make,
 * and offers to combine them. A tap on a tile fills a place; the second copy sends the request,
 * and the answer comes back through preload_upgrade_card(), which fills the preview and sets the
 * button's picture. Taking either copy out drops the preview as well. A place counts as filled
 * while it has a face, and its record has meaning only then.
 */
#include "screens/collection/upgrade_page.h"

#include <algorithm>

#include "player/cards.h"

namespace quorin::collection {
namespace {

using protocol::CardRecord;
using ui::Answer;

constexpr const char* idle_button = "images/game/editor/upgrade_button_new.png";
constexpr const char* ready_button = "images/game/editor/upgrade_button_new_ready.png";
constexpr const char* refusing_button = "images/game/editor/upgrade_button_new_not_ready.png";

}  // namespace

UpgradePage::UpgradePage(Stage& stage, EditorState& editor, int kind)
    : View(stage, editor.game.kit), editor_(editor), update_place_group_(add_group()) {
  // Where the two rows of the other fields begin.
  const double top = PagedGrid::top_of_rows(editor.panel, H);
  create_place_for_upgrade_cards(top);
  create_upgrade_cards(kind, top + 1.05 * update_place_group_->height());
}

void UpgradePage::create_place_for_upgrade_cards(double top) {
  // The right edge of what has been added so far: each picture starts there, so the order of the
  // calls below is the order from left to right.
  double x = 0;
  const auto append = [&](const char* picture, double height) {
    auto image = update_place_group_->add_image(picture);
    x = image->fit_height(height).place(Anchor::left, x, 0).bounds().right();
    return image;
  };
  const auto frame = [&] {
    return append("images/game/editor/upgrade_place_new.png", PagedGrid::small_card_height * H);
  };
  first_.frame = frame();
  append("images/game/editor/plus_new.png", 0.11 * W);
  second_.frame = frame();
  upgrade_button_ = append(idle_button, 0.11 * W);
  preview_.frame = frame();

  // The button listens from the start; the handler itself ignores a press until an allowed preview
  // is there.
  upgrade_button_->on_release([this] { upgrade_button_listner(); });
  // Centred last, when the group has its full width.
  update_place_group_->place(Anchor::top, editor_.panel.centre().x, top);
}

void UpgradePage::create_upgrade_cards(int kind, double top) {
  list_ = add<PagedGrid>(kit_, editor_.panel, top, false);
  for (const CardRecord& card : editor_.game.USER.editor.cards_array.cards) {
    if (card.id != kind) continue;
    const auto tile = list_->add_tile(ui::card_picture(card));
    tile->card_level_image(card);
    tile->card_stats(card);
    tile->card_name(card);
    // The record is captured by value, so the tap does not depend on the working copy's vector
    // staying as it is.
    on_pick(kit_, *tile, [this, tile, card] { input_card_in_upgrade_place(tile, card); });
  }
}

void UpgradePage::input_card_in_upgrade_place(const Handle<ui::CardFace>& tile, const CardRecord& card) try {
  // A dimmed tile already lies in a place, so one copy cannot serve as both halves of a pair.
  if (tile->dimmed() || both_placed()) return;
  // If the first copy was taken out while the second stayed, the next one fills the first place
  // again.
  Place& place = first_.face ? second_ : first_;
  fill_card_place(place, card, true);
  on_pick(kit_, *place.face, [this, &place, tile] { output_card_from_upgrade_place(place, *tile); });
  tile->fill_color_card_in_deck(true);
  editor_.happened.emit(Event::copy_placed);

  if (both_placed()) load_preresult_of_upgrading();
} catch (...) {
  errors_.report("upgrade_stage.input_card_in_upgrade_place");
}

// Catches its own failures, so a request that cannot be sent leaves both copies in their places.
void UpgradePage::load_preresult_of_upgrading() try {
  editor_.game.link.send_request_to_server(
      protocol::request::PreloadUpgradeCard{.card_id = first_.card.id, .level = combined_level()});
} catch (...) {
  errors_.report("load_preresult_of_upgrading");
}

void UpgradePage::output_card_from_upgrade_place(Place& place, ui::CardFace& tile) {
  // The preview belongs to the pair, so it goes with either copy; the other copy stays.
  for (Place* emptied : {&place, &preview_}) {
    emptied->face.remove();
    emptied->frame->show();
  }
  tile.fill_color_card_in_deck(false);
  upgrade_button_->set_picture(idle_button);
}

void UpgradePage::fill_card_place(Place& place, const CardRecord& card, bool with_level) {
  place.card = card;
  place.face = update_place_group_->add<ui::CardFace>(kit_, ui::card_picture(card), place.frame->height());
  place.face->place(Anchor::centre, place.frame->hide().bounds().centre());
  place.face->card_name(card);
  if (with_level) place.face->card_level_image(card);
  place.face->card_stats(card);
}

// The level is compared as well as the card: after asking for 2 + 3 = 5, a swap to 2 + 4 makes 6
// the awaited level, and the answer for 5 is dropped. A second answer for the same pair is dropped
// too, because the preview already has a face.
void UpgradePage::preload_upgrade_card(const protocol::CardUpdate& result) try {
  // It may be the answer for a pair that has been taken apart since.
  if (!both_placed() || preview_.face || result.id != first_.card.id || result.level != combined_level())
    return;
  // Comes before do_upgrade() is asked, since that reads the preview.
  fill_card_place(preview_, result, false);
  result_ = result;
  preview_.face->on_release([this] { upgrade_button_listner(); });
  upgrade_button_->set_picture(do_upgrade() ? ready_button : refusing_button);

  if (do_upgrade()) {
    editor_.happened.emit(Event::preview_armed);
    return;
  }
  // The notice may outlast the page, so the callback holds a handle and does nothing once the page
  // is gone.
  editor_.upgrades.show_avail_notice(result.avail, [page = Handle(*this)] {
    if (page) page->editor_.happened.emit(Event::preview_refused);
  });
} catch (...) {
  errors_.report("upgrade_stage.preload_upgrade_card");
}

void UpgradePage::upgrade_button_listner() {
  if (!do_upgrade()) return;
  const Upgrades::Combination combination{first_.card, second_.card, result_};
  // Captures the upgrades and the combination but not the page, so a yes does not need the page to
  // be there still.
  const auto confirm = [&upgrades = editor_.upgrades, combination] { upgrades.combine(combination); };
  kit_.popups.pop_up_menu({languages_("popup", "notice"),
                           languages_("popup", "upgrade_card"),
                           {{Answer::yes, confirm}, {Answer::no}}});
}

int UpgradePage::combined_level() const {
  // With a cap of 10, levels 6 and 7 give 10, not 13. The request and the check of its answer both
  // use this value, so they must not drift apart.
  return std::min(first_.card.level + second_.card.level, player::max_card_level);
}

bool UpgradePage::do_upgrade() const {
  // The face is tested first, as an old record stays in the place after its face is removed. A
  // card with avail 7 is refused to a player of level 6 and allowed from level 7.
  return preview_.face && preview_.card.avail <= editor_.game.USER.header.level;
}

}  // namespace quorin::collection
