// A scrolling list of names, each of which stands for a player or a clan.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary.h"

namespace quorin::hub {

struct ListedName {
  int id;
  std::string text;
};

// `choose` gets the id of a row that is tapped.
Handle<Group> add_name_list(Group& parent, const Rect& frame, double text_size, std::vector<ListedName> names,
                            std::function<void(int id)> choose);

}  // namespace quorin::hub
