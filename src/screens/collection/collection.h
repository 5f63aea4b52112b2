// The deck editor and its replies.
#pragma once

#include "ui/screens/collection_screens.h"
#include "ui/screens/feature.h"

namespace quorin::collection {

class Collection : public ui::CollectionScreens, ui::Feature {
 public:
  using Feature::Feature;

  void show_editor() override {}
  void update_user_cards_array(const protocol::reply::BuyCard& purchase) override;
};

}  // namespace quorin::collection
