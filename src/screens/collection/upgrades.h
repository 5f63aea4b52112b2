// The two ways of raising a card's level, from the request to the change in the collection.
//
// The collection may change, and the editor close, before a reply comes: so what was asked is remembered
// here, by `real_id`.
#pragma once

#include "core/reply_table.h"
#include "protocol/editor.h"
#include "ui/screens/feature.h"

namespace quorin::collection {

class Upgrades : ui::Feature {
 public:
  struct Combination {
    protocol::CardRecord first;
    protocol::CardRecord second;
    protocol::CardUpdate preview;

    bool takes(int real_id) const { return first.real_id == real_id || second.real_id == real_id; }
  };

  using Feature::Feature;

  // Pays for the next level of one copy.
  void buy_level(int real_id);
  // Whether the card was upgraded. A refusal is shown to the player.
  bool editor_upgrade_btn_response(const protocol::reply::EditorUpgradeBtnResponse& response);

  // Makes one copy of two.
  void combine(const Combination& combination);
  void upgrade_card_response(const protocol::reply::UpgradeCardResponse& response);

  // Whether an answer of each kind is awaited: one that comes without would pay or combine again.
  bool buying_level() const { return !paid_for_.empty(); }
  bool combining() const { return !combining_.empty(); }

  // Tells the player which level he needs.
  void show_avail_notice(int avail, Action on_ok = {}) const;

 private:
  void upgrade_card(const Combination& combination);

  core::AwaitedInOrder<int> paid_for_{link_.awaited};  // The copies, by `real_id`.
  core::AwaitedInOrder<Combination> combining_{link_.awaited};
};

}  // namespace quorin::collection
