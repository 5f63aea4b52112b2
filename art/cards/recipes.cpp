// Everything that the catalogue names: faces, level badges, and the sheets of units, shots and magic.
#include <algorithm>
#include <set>
#include <stdexcept>

#include "baker/families.h"
#include "cards/poses.h"
#include "catalogue/catalogue.h"

namespace quorin::art {
namespace {

using catalogue::Card;
using catalogue::CardType;
using catalogue::Magic;

// Five tall faces fill a row of the editor on a 4:3 screen, and six on a wider one.
constexpr Size editor_face{273, 350};
// The backs of the unit cards and of the magic cards use this size too, so a change here reaches
// them as well as the zoomed faces.
constexpr Size zoom_face{429, 550};
constexpr Size magic_face{390, 500};

// The hand stretches any face that is not square, counting its badge's overhang.
constexpr Size battle_face{124, 128};

// The game never draws a badge below 0.35 of its size, so a larger one would cover a battle face.
constexpr Size card_badge{88, 88};
constexpr Size magic_badge{72, 72};

constexpr double feet_line = 0.75;  // Of a frame's height: where the game puts a unit's shadow.

// How a sheet is cut into square frames. The number of rows is not kept, because `add_sheet` works
// it out from the number of frames.
struct Grid {
  int frame_size = 0;
  int columns = 0;
};

// Joins two sets of values, and the left one wins wherever both have a name, because `insert` does
// not overwrite. The order of the operands therefore matters throughout this code: specific values
// go on the left and defaults on the right.
Params operator+(Params first, const Params& second) {
  first.insert(second.begin(), second.end());
  return first;
}

template <class... Parts>
std::string path(fmt::format_string<Parts...> pattern, Parts&&... parts) {
  return "images/game/" + fmt::format(pattern, std::forward<Parts>(parts)...) + ".png";
}

// Lays the frames out row by row, from left to right, and sizes the picture to whole rows. Ten
// frames of side 170 in 6 columns give a picture of 1020 by 340: the seventh has `count` 6, so it
// lands at x 0, y 170, and the last two cells stay empty. `columns` must not be zero, as it is a
// divisor.
void add_sheet(Family& family, const std::string& file, Grid grid, const std::vector<std::string>& frames) {
  const auto [side, columns] = grid;
  std::string markup;
  int count = 0;
  for (const std::string& frame : frames) {
    markup += fmt::format(R"(<svg x="{0}" y="{1}" width="{2}" height="{2}">{3}</svg>)",
                          count % columns * side, count / columns * side, side, frame);
    ++count;
  }
  family.picture(file, {columns * side, (count + columns - 1) / columns * side}, markup);
}

// The frames of a part that is drawn from the time `t`, which runs from 0 to just short of 1.
std::vector<std::string> film(std::string_view part, int count, const Params& params = {}) {
  std::vector<std::string> frames;
  frames.reserve(static_cast<std::size_t>(count));
  // The 1.0 keeps the division from being a whole-number one, which would make every `t` 0. Ten
  // frames get 0, 0.1 and so on up to 0.9; 1 is left out, so a looping film does not show its
  // first moment twice.
  for (int i = 0; i < count; ++i) frames.push_back(include(part, params + Params{{"t", 1.0 * i / count}}));
  return frames;
}

// Every deck other than "crown" gets the wooden look, so a new deck needs a branch here to have
// metals of its own.
Params deck_style(const catalogue::Deck& deck) {
  const bool royal = deck.file == "crown";
  return {{"ornament", deck.file},
          {"metal", royal ? "$gold" : "$wood_light"},
          {"jewel", royal ? "$blue" : "$green_dark"}};
}

Params magic_style(bool harmful) {
  if (harmful) return {{"ornament", "curse"}, {"metal", "$iron_light"}, {"jewel", "$red"}};
  return {{"ornament", "blessing"}, {"metal", "$gold_light"}, {"jewel", "$green"}};
}

const char* emblem_of(CardType type) {
  return type == CardType::warrior ? "helmet" : "tower";
}

// A unit's drawing, and the poses that go with it.
class Actor {
 public:
  // Builds the values that all poses of this card start from. A warrior's are layered: the first
  // row of its "_hold" table wins over the first row of "rest", which wins over the attributes of
  // the figure's template. `base_` has to hold those attributes before the second step, because
  // `motion()` reads the name of the motion from it.
  Actor(Family& family, const Poses& poses, const Card& card)
      : poses_(poses), card_(card), file_(fmt::format("cards/units/{}", card.file)) {
    base_ = family.templates().find(file_ + "#figure").attributes + Params{{"unit", file_}};
    if (card.is_warrior()) base_ = poses.rows(motion() + "_hold", poses.rows("rest", base_).front()).front();
  }

  // `fit` shrinks the figure to its face, and a battle face is centred `focus` above its feet.
  Params portrait() const {
    // The framing stands on the right of the sum below, so a portrait row with its own `fit`,
    // `focus` or `middle` keeps it.
    const Params framing = card_.is_warrior() ? Params{{"fit", 1}, {"focus", 72}, {"middle", 184}}
                                              : Params{{"fit", .76}, {"focus", 104}, {"middle", 195}};
    return rows("portrait").front() + framing;
  }

  // Fills one slot for each frame of the card's sheet. The ranges come from the catalogue and may
  // be in any order within the sheet; a slot that no range covers stays an empty string and leaves
  // a blank cell. Turrets have neither walking nor dying frames here.
  std::vector<std::string> frames() const {
    const catalogue::Sheet& sheet = card_.sheet();
    std::vector<std::string> frames(static_cast<std::size_t>(sheet.frame_count));
    draw(frames, sheet.striking, card_.is_warrior() ? motion() : "striking");
    draw(frames, sheet.standing, "standing");
    if (card_.is_warrior()) {
      draw(frames, sheet.walking, "walking");
      draw(frames, sheet.dying, "dying");
    }
    return frames;
  }

 private:
  // A warrior's template must have a `motion` attribute, since `at` throws when the key is absent.
  std::string motion() const { return base_.at("motion").text; }

  // Turrets have tables of their own with the same names behind a prefix, so "standing" becomes
  // "turret_standing".
  std::vector<Params> rows(const std::string& table) const {
    return poses_.rows(card_.is_warrior() ? table : "turret_" + table, base_);
  }

  void draw(std::vector<std::string>& frames, catalogue::Frames range, const std::string& table) const {
    const std::vector<Params> poses = rows(table);
    // The copy below writes one frame for each pose, so a table with a row too many would run into
    // the next range, and one too short would leave blanks.
    if (std::ssize(poses) != range.count)
      throw std::runtime_error(fmt::format("{} needs {} poses in {}", card_.file, range.count, table));
    const int side = card_.sheet().frame_size;
    // Moves the drawing's origin to the middle of the frame and down to the feet line: a side of
    // 200 gives "translate(100 150)".
    const Params place{{"transform", fmt::format("translate({} {})", side / 2, side * feet_line)}};
    // The catalogue counts frames from 1 and the vector from 0, hence the 1 taken away.
    std::ranges::transform(poses, frames.begin() + range.first - 1,
                           [&](const Params& pose) { return include(file_ + "#figure", pose + place); });
  }

  // Both are references, so the poses and the card must outlive the actor. `add_card` keeps its
  // actor local for this reason.
  const Poses& poses_;
  const Card& card_;
  std::string file_;
  Params base_;
};

void add_card(Family& family, const Poses& poses, const Card& card) {
  const Actor actor(family, poses, card);
  // One look serves all three faces; the parts differ in how they use it. Values from the portrait
  // win over the deck's style.
  const Params look = actor.portrait() + deck_style(*catalogue::find_deck(card.deck_id));
  const std::string name = fmt::format("{}/{}", card.deck_id, card.file);
  family.picture_of(path("editor/cards/{}", name), editor_face, "cards/faces#editor", look);
  family.picture_of(path("editor/zoom_cards/{}", name), zoom_face, "cards/faces#zoom", look);
  family.picture_of(path("battle/cards/{}", name), battle_face, "cards/faces#battle", look);
  add_sheet(family, path("battle/units/{}", name), {card.sheet().frame_size, card.sheet().columns},
            actor.frames());

  if (!card.throws()) return;
  using catalogue::Shot;
  // The columns equal the number of frames, so a shot's sheet is a single row.
  add_sheet(family, path("battle/shots/{}/{}", card.deck_id, card.shot.file),
            {Shot::frame_size, Shot::frame_count},
            film("cards/shots#frame", Shot::frame_count, {{"shot", card.shot.file}}));
}

// The tests run upwards, so each line covers what the one before left: 1 to 3, 4 to 6, then the
// rest below the top level, which has a metal to itself.
const char* metal_of_level(int level) {
  return level <= 3                     ? "$bronze_light"
         : level <= 6                   ? "$steel"
         : level < catalogue::max_level ? "$gold"
                                        : "$ice";
}

// Runs once for each deck and type, not for each card. The type's number in the paths comes from
// the value of the enum, so reordering `CardType` would move files.
void add_backs_and_badges(Family& family, const catalogue::Deck& deck, CardType type) {
  const int type_card = static_cast<int>(type);
  family.picture_of(path("editor/zoom_cards/{}/0{}", deck.id, type_card), zoom_face, "cards/faces#back",
                    deck_style(deck) + Params{{"emblem", emblem_of(type)}});
  for (int level = 1; level <= catalogue::max_level; ++level) {
    // The level's values come first so that its metal beats the deck's; the ornament and jewel
    // still come from the deck.
    family.picture_of(path("editor/levels_images/{}/{}/{}", deck.id, type_card, level), card_badge,
                      type == CardType::warrior ? "cards/faces#warrior_badge" : "cards/faces#turret_badge",
                      Params{{"text", level}, {"metal", metal_of_level(level)}} + deck_style(deck));
  }
}

void add_magic_faces(Family& family, const Magic& magic) {
  // The template's attributes come first, so a magic's own drawing may replace the metal, jewel or
  // any other value set after it.
  const Params look = family.templates().find(fmt::format("cards/magic#{}", magic.file)).attributes +
                      magic_style(magic.harms()) +
                      Params{{"magic", magic.file},
                             {"emblem", emblem_of(magic.unit_type)},
                             {"crowd", magic.reach == catalogue::Reach::mass ? 3 : 1},
                             {"sign", magic.index_of_damage()}};
  family.picture_of(path("editor/magic/{}", magic.file), magic_face, "cards/faces#magic", look);
  family.picture_of(path("battle/magic/{}", magic.file), battle_face, "cards/faces#battle_magic", look);
}

void add_magic(Family& family) {
  // Several magics may share an effect. The set keeps each name once, so its sheet is added once.
  std::set<std::string> effects;
  for (const Magic& magic : catalogue::magics()) {
    add_magic_faces(family, magic);
    effects.insert(magic.effect());
  }
  for (const std::string& effect : effects) {
    add_sheet(family, path("battle/magic_effects/{}", effect), {Magic::frame_size, Magic::columns},
              film("cards/effects#frame", Magic::frame_count, {{"effect", effect}}));
  }
  family.picture_of(path("editor/magic/01"), zoom_face, "cards/faces#back",
                    magic_style(false) + Params{{"emblem", "star"}});
  for (const bool harmful : {false, true}) {
    for (int index = 1; index <= Magic::max_index; ++index) {
      // The folder is 1 for blessings and 2 for curses, and the file is the index within it.
      family.picture_of(path("editor/magic_levels/{}/{}", harmful ? 2 : 1, index), magic_badge,
                        harmful ? "cards/faces#curse_badge" : "cards/faces#blessing_badge",
                        magic_style(harmful) + Params{{"text", index}});
    }
  }
}

// Adds the pictures of the ground that belong to no card. Both auras use the same part at
// different sizes.
void add_groundwork(Family& family) {
  constexpr Grid site_grid{170, 6};
  constexpr int site_frames = 10;
  add_sheet(family, path("battle/tower_build_ready"), site_grid, film("cards/ground#site", site_frames));
  family.picture_of(path("battle/aura"), {135, 93}, "cards/ground#aura");
  family.picture_of(path("battle/aura2"), {173, 108}, "cards/ground#aura");
  family.picture_of(path("battle/shadow"), {90, 50}, "cards/ground#shadow");
}

}  // namespace

// Adds everything the catalogue names to the family. The poses are read once and shared by all
// cards, and they live until the last card is done, as each actor refers to them.
void add_cards(Family& family) {
  const Poses poses(family.read("cards/poses.txt"));
  for (const Card& card : catalogue::cards()) add_card(family, poses, card);
  for (const catalogue::Deck& deck : catalogue::decks()) {
    for (const CardType type : {CardType::warrior, CardType::turret})
      add_backs_and_badges(family, deck, type);
  }
  add_magic(family);
  add_groundwork(family);
}

}  // namespace quorin::art
