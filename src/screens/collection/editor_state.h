// What the parts of an open editor share.
#pragma once

#include "screens/collection/upgrades.h"
#include "screens/collection/zoomed_card.h"

namespace quorin::collection {

// The player's doings that the tour waits for.
enum class Event {
  magic_tab_chosen,
  cards_tab_chosen,
  sub_tab_chosen,
  card_zoomed,
  zoom_closed,
  upgrade_page_opened,
  copy_placed,
  preview_armed,
  preview_refused,
  cards_combined,
  deck_changed,
};

struct EditorState {
  const ui::Game game;
  Upgrades& upgrades;
  const Rect panel;

  // Since the last question whether to save.
  bool is_changed_deck = false;
  bool is_changed_magic = false;

  Handle<ZoomedCard> editor_zoom_in_card;
  Signal<void(Event)> happened;
};

}  // namespace quorin::collection
