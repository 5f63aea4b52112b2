// How one feature opens another's screens without knowing it: each is declared here, below them all.
#pragma once

namespace quorin::ui {

class BattleScreens;
class CollectionScreens;
class CommunityScreens;
class EntryScreens;
class HubScreens;
class ShopScreens;
class TutorialScreens;

// All are set before any screen is shown.
struct Screens {
  EntryScreens* entry = nullptr;
  HubScreens* hub = nullptr;
  BattleScreens* battle = nullptr;
  TutorialScreens* tutorial = nullptr;
  CollectionScreens* collection = nullptr;
  ShopScreens* shop = nullptr;
  CommunityScreens* community = nullptr;
};

}  // namespace quorin::ui
