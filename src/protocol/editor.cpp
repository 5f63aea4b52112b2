/*
 * Lays out the editor messages whose later keys depend on earlier ones. A flag is handled before
 * the branch that it decides, and reading and writing take the same branch.
 */
#include "protocol/editor.h"

namespace quorin::protocol {

void request::PreloadUpgradeCard::fields(Fields& f) {
  f("card_id", card_id);
  f("level", level);
  if (f.reading() || editor_btn) f.optional("editor_btn", editor_btn);
  // A plain question ends here, with only `card_id` and `level`.
  if (!editor_btn) return;
  f("real_id", real_id);
  f("card_count", card_count);
}

void request::UpgradeCard::fields(Fields& f) {
  f("card1_id", card1_id);
  f("card1_in_deck", as_number(card1_in_deck));
  f("card2_id", card2_id);
  f("card2_in_deck", as_number(card2_in_deck));
  f("id", id);
  f("level", level);
  f("first_card_level", first_card_level);
  f("second_card_level", second_card_level);
}

void reply::EditorUpgradeBtnResponse::fields(Fields& f) {
  if (f.reading() || not_avail) f.optional("not_avail", not_avail);
  // The level refusal comes first and ends the reply, so `no_money` and the card are handled only
  // without it.
  if (not_avail) return f("avail", avail);
  f("no_money", no_money);
  if (no_money) return;
  card.fields(f);
  f.optional("card_count", card_count);
}

}  // namespace quorin::protocol
