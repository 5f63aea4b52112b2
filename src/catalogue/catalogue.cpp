/*
 * Holds the game's fixed tables of decks, cards, spells and boosters, and the small calculations
 * made from them. The tables are constants that live as long as the program; the accessors hand
 * out spans over them and the find functions pointers into them, so nothing is copied and nothing
 * needs freeing. A card's picture layout comes from one of two sheets shared by all cards of its
 * type, and its strength at a level is worked out from the level 1 figures in the table. A spell's
 * effect sheet is likewise named from its fields and not stored.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <numeric>

namespace quorin::catalogue {
namespace {

// clang-format off
constexpr Deck all_decks[] = {
    {.id = 1, .file = "crown", .name = {"The Crown", "Корона"}},
    {.id = 2, .file = "wilds", .name = {"The Wilds", "Дикие земли"}},
};

// On a screen 1280 wide a warrior's frame is drawn 256 wide and a turret's 384.
constexpr Sheet warrior_sheet{.frame_size = 256, .columns = 8, .frame_count = 24, .damage_start_frame = 4,
                              .striking = {1, 6}, .standing = {7, 4}, .walking = {11, 8}, .dying = {19, 6}};
// As in the warrior's sheet, the runs follow one another without gaps and fill the sheet: 1 to 6
// and 7 to 12 make 12 frames, in two rows of six. The warrior's end at 6, 10, 18 and 24. Frame 4,
// where damage starts, has to lie within the striking run. Walking and dying are left out, so
// their count is 0 and numbers() gives an empty list for them.
constexpr Sheet turret_sheet{.frame_size = 340, .columns = 6, .frame_count = 12, .damage_start_frame = 4,
                             .striking = {1, 6}, .standing = {7, 6}};

// Rows must stay sorted by avail and then by id, because cards() promises that order and nothing
// sorts them: a new card 19 sold from level 2 belongs straight after card 8. Ids must be unique,
// since a search stops at the first match. Cards that fight with a blade leave out the shot, which
// is what makes throws() false; the missile and magic cards all have one. Turrets give no armor
// and no speed, which leaves both at 0, and they alone set turret_lives_height.
constexpr Card all_cards[] = {
    {.id = 1, .deck_id = 1, .type = CardType::warrior, .file = "swordsman", .name = {"Swordsman", "Мечник"},
     .desc = {"A steady blade and a stout shield. Every army starts with him.",
              "Верный меч и крепкий щит. С него начинается любое войско."},
     .avail = 1, .price = {100, 0}, .attack_type = AttackType::blade, .armor_type = ArmorType::medium,
     .stats = {.attack = 18, .armor = 3, .health = 150, .radius = 90, .speed = 40, .shoot_speed = 1.2,
               .time_for_born = 9},
     .sound = HitSound::sword},

    {.id = 2, .deck_id = 1, .type = CardType::warrior, .file = "archer", .name = {"Archer", "Лучница"},
     .desc = {"Strikes from afar. Keep a shield in front of her.",
              "Бьёт издалека. Прикройте её щитом."},
     .avail = 1, .price = {120, 0}, .attack_type = AttackType::missile, .armor_type = ArmorType::light,
     .stats = {.attack = 15, .armor = 1, .health = 85, .radius = 220, .speed = 40, .shoot_speed = 1.3,
               .time_for_born = 9},
     .sound = HitSound::bow, .shot = {"arrow", 67, 52, 0.045}},

    {.id = 3, .deck_id = 1, .type = CardType::turret, .file = "watchtower", .name = {"Watchtower", "Дозор"},
     .desc = {"A sentry with a quick crossbow guards the road.",
              "Часовой с быстрым арбалетом стережёт дорогу."},
     .avail = 1, .price = {150, 0}, .attack_type = AttackType::missile, .armor_type = ArmorType::medium,
     .stats = {.attack = 10, .health = 220, .radius = 190, .shoot_speed = 1.5, .time_for_born = 4},
     .sound = HitSound::crossbow, .shot = {"bolt", 50, 13, 0.04}, .turret_lives_height = 24},

    {.id = 4, .deck_id = 2, .type = CardType::warrior, .file = "goblin", .name = {"Goblin", "Гоблин"},
     .desc = {"Cheap, quick and rude. First to any fight.",
              "Дешёвый, быстрый и наглый. Первый в любой драке."},
     .avail = 1, .price = {80, 0}, .attack_type = AttackType::blade, .armor_type = ArmorType::light,
     .stats = {.attack = 13, .armor = 1, .health = 100, .radius = 85, .speed = 56, .shoot_speed = 0.8,
               .time_for_born = 7},
     .sound = HitSound::dagger},

    {.id = 5, .deck_id = 2, .type = CardType::warrior, .file = "hunter", .name = {"Hunter", "Охотник"},
     .desc = {"A marsh troll whose javelins seldom miss.",
              "Болотный тролль, чьи дротики редко летят мимо."},
     .avail = 1, .price = {140, 0}, .attack_type = AttackType::missile, .armor_type = ArmorType::light,
     .stats = {.attack = 22, .armor = 1, .health = 105, .radius = 180, .speed = 42, .shoot_speed = 1.6,
               .time_for_born = 9},
     .sound = HitSound::javelin, .shot = {"javelin", 68, 46, 0.06}},

    {.id = 6, .deck_id = 2, .type = CardType::turret, .file = "snapper", .name = {"Snapper", "Хищноцвет"},
     .desc = {"A hungry flower that spits venom at passers-by.",
              "Голодный цветок плюётся ядом в прохожих."},
     .avail = 1, .price = {150, 0}, .attack_type = AttackType::missile, .armor_type = ArmorType::light,
     .stats = {.attack = 10, .health = 180, .radius = 170, .shoot_speed = 1.3, .time_for_born = 3},
     .sound = HitSound::spit, .shot = {"venom", 50, 9, 0.035}, .turret_lives_height = 24},

    {.id = 7, .deck_id = 1, .type = CardType::warrior, .file = "halberdier", .name = {"Halberdier", "Стражник"},
     .desc = {"His long halberd reaches over a friend's shoulder.",
              "Длинная алебарда достаёт врага из-за спины друга."},
     .avail = 2, .price = {220, 0}, .attack_type = AttackType::blade, .armor_type = ArmorType::medium,
     .stats = {.attack = 26, .armor = 3, .health = 160, .radius = 115, .speed = 36, .shoot_speed = 1.4,
               .time_for_born = 11},
     .sound = HitSound::spear},

    {.id = 8, .deck_id = 2, .type = CardType::warrior, .file = "skeleton", .name = {"Skeleton", "Скелет"},
     .desc = {"Rises in a moment and has nothing left to fear.",
              "Встаёт мгновенно, и бояться ему уже нечего."},
     .avail = 2, .price = {180, 0}, .attack_type = AttackType::blade, .armor_type = ArmorType::medium,
     .stats = {.attack = 22, .armor = 4, .health = 125, .radius = 90, .speed = 44, .shoot_speed = 1.1,
               .time_for_born = 7},
     .sound = HitSound::sword},

    {.id = 9, .deck_id = 2, .type = CardType::warrior, .file = "orc", .name = {"Orc", "Орк"},
     .desc = {"Swings a great axe and never steps back.",
              "Машет огромным топором и никогда не отступает."},
     .avail = 3, .price = {320, 0}, .attack_type = AttackType::blade, .armor_type = ArmorType::medium,
     .stats = {.attack = 34, .armor = 3, .health = 220, .radius = 95, .speed = 38, .shoot_speed = 1.5,
               .time_for_born = 13},
     .sound = HitSound::axe},

    {.id = 10, .deck_id = 1, .type = CardType::turret, .file = "mortar", .name = {"Mortar", "Мортира"},
     .desc = {"Slow to load, but one ball dents any armour.",
              "Долго заряжается, зато ядро мнёт любую броню."},
     .avail = 3, .price = {380, 0}, .attack_type = AttackType::missile, .armor_type = ArmorType::heavy,
     .stats = {.attack = 19, .health = 300, .radius = 230, .shoot_speed = 2.6, .time_for_born = 6},
     .sound = HitSound::cannon, .shot = {"cannonball", 50, 4, 0.035}, .turret_lives_height = 30},

    {.id = 11, .deck_id = 1, .type = CardType::warrior, .file = "bombardier", .name = {"Bombardier", "Бомбардир"},
     .desc = {"A dwarf with a sack of bombs and a short fuse.",
              "Гном с мешком бомб и вспыльчивым нравом."},
     .avail = 4, .price = {420, 0}, .attack_type = AttackType::missile, .armor_type = ArmorType::medium,
     .stats = {.attack = 40, .armor = 3, .health = 140, .radius = 160, .speed = 34, .shoot_speed = 2.1,
               .time_for_born = 13},
     .sound = HitSound::bomb, .shot = {"bomb", 66, 51, 0.04}},

    {.id = 12, .deck_id = 2, .type = CardType::turret, .file = "totem", .name = {"Fire Totem", "Тотем"},
     .desc = {"An angry idol that breathes fire on all who come near.",
              "Злой идол дышит огнём на всех, кто подойдёт."},
     .avail = 4, .price = {450, 0}, .attack_type = AttackType::magic, .armor_type = ArmorType::medium,
     .stats = {.attack = 14, .health = 260, .radius = 180, .shoot_speed = 1.4, .time_for_born = 5},
     .sound = HitSound::flame, .shot = {"flame", 50, 23, 0.05}, .turret_lives_height = 24},

    {.id = 13, .deck_id = 2, .type = CardType::warrior, .file = "witch", .name = {"Witch", "Ведьма"},
     .desc = {"Her curses fly far and sting long.",
              "Её проклятия летят далеко и жалят больно."},
     .avail = 5, .price = {520, 1}, .attack_type = AttackType::magic, .armor_type = ArmorType::light,
     .stats = {.attack = 32, .armor = 1, .health = 110, .radius = 230, .speed = 38, .shoot_speed = 1.5,
               .time_for_born = 13},
     .sound = HitSound::curse, .shot = {"curse", 76, 41, 0.045}},

    {.id = 14, .deck_id = 1, .type = CardType::warrior, .file = "paladin", .name = {"Paladin", "Паладин"},
     .desc = {"A wall of steel with a hammer to match.",
              "Стальная стена с молотом под стать."},
     .avail = 6, .price = {700, 2}, .attack_type = AttackType::blade, .armor_type = ArmorType::heavy,
     .stats = {.attack = 36, .armor = 8, .health = 320, .radius = 95, .speed = 32, .shoot_speed = 1.6,
               .time_for_born = 17},
     .sound = HitSound::hammer},

    {.id = 15, .deck_id = 1, .type = CardType::warrior, .file = "wizard", .name = {"Wizard", "Чародей"},
     .desc = {"Old, frail and able to fell a giant with a star.",
              "Стар и слаб, но свалит великана одной звездой."},
     .avail = 7, .price = {800, 3}, .attack_type = AttackType::magic, .armor_type = ArmorType::light,
     .stats = {.attack = 46, .armor = 1, .health = 115, .radius = 250, .speed = 34, .shoot_speed = 1.9,
               .time_for_born = 15},
     .sound = HitSound::spell, .shot = {"star", 76, 39, 0.045}},

    {.id = 16, .deck_id = 1, .type = CardType::turret, .file = "spire", .name = {"Storm Spire", "Шпиль"},
     .desc = {"A crystal that hurls lightning a long way off.",
              "Кристалл мечет молнии на большое расстояние."},
     .avail = 8, .price = {900, 3}, .attack_type = AttackType::magic, .armor_type = ArmorType::heavy,
     .stats = {.attack = 17, .health = 280, .radius = 270, .shoot_speed = 1.5, .time_for_born = 7},
     .sound = HitSound::lightning, .shot = {"spark", 50, 8, 0.05}, .turret_lives_height = 24},

    {.id = 17, .deck_id = 2, .type = CardType::warrior, .file = "ogre", .name = {"Ogre", "Огр"},
     .desc = {"Slow of foot and of thought. Very hard to stop.",
              "Ходит и думает медленно. Остановить его трудно."},
     .avail = 9, .price = {1100, 4}, .attack_type = AttackType::blade, .armor_type = ArmorType::heavy,
     .stats = {.attack = 52, .armor = 5, .health = 480, .radius = 105, .speed = 28, .shoot_speed = 2.1,
               .time_for_born = 21},
     .sound = HitSound::club},

    {.id = 18, .deck_id = 2, .type = CardType::turret, .file = "evil_eye", .name = {"Evil Eye", "Злое око"},
     .desc = {"It never sleeps, and its stare burns.",
              "Оно никогда не спит, а его взгляд обжигает."},
     .avail = 10, .price = {1200, 5}, .attack_type = AttackType::magic, .armor_type = ArmorType::heavy,
     .stats = {.attack = 22, .health = 340, .radius = 250, .shoot_speed = 1.8, .time_for_born = 8},
     .sound = HitSound::curse, .shot = {"glare", 50, 10, 0.05}, .turret_lives_height = 24},
};

// The tutorial has the player cast number 5 on an enemy warrior.
constexpr Magic all_magics[] = {
    {.id = 1, .file = "healing", .name = {"Healing", "Лечение"},
     .desc = {"Restores 120 health to one of your warriors.", "Возвращает 120 здоровья вашему воину."},
     .index = 1, .price = {40, 0}, .reach = Reach::single, .unit_type = CardType::warrior,
     .parameter = "health", .amount = 120},

    {.id = 2, .file = "tailwind", .name = {"Tailwind", "Ветер"},
     .desc = {"All your warriors gain 14 speed.", "Все ваши воины получают +14 к скорости."},
     .index = 1, .price = {50, 0}, .reach = Reach::mass, .unit_type = CardType::warrior,
     .parameter = "speed", .amount = 14},

    {.id = 3, .file = "frost", .name = {"Frost", "Стужа"},
     .desc = {"All enemy warriors lose 12 speed.", "Все воины врага теряют 12 скорости."},
     .index = 2, .price = {70, 0}, .reach = Reach::mass, .unit_type = CardType::warrior,
     .parameter = "speed", .amount = -12},

    {.id = 4, .file = "far_sight", .name = {"Far Sight", "Зоркость"},
     .desc = {"One of your turrets gains 70 radius.", "Ваша башня получает +70 к радиусу."},
     .index = 1, .price = {50, 0}, .reach = Reach::single, .unit_type = CardType::turret,
     .parameter = "radius", .amount = 70},

    {.id = 5, .file = "fireball", .name = {"Fireball", "Пламя"},
     .desc = {"Burns one enemy warrior for 130 health.", "Отнимает 130 здоровья у воина врага."},
     .index = 1, .price = {50, 0}, .reach = Reach::single, .unit_type = CardType::warrior,
     .parameter = "health", .amount = -130},

    {.id = 6, .file = "starfall", .name = {"Starfall", "Звездопад"},
     .desc = {"Burns every enemy warrior for 75 health.", "Отнимает 75 здоровья у всех воинов врага."},
     .index = 3, .price = {150, 1}, .reach = Reach::mass, .unit_type = CardType::warrior,
     .parameter = "health", .amount = -75},

    {.id = 7, .file = "war_horn", .name = {"War Horn", "Боевой рог"},
     .desc = {"All your warriors gain 8 attack.", "Все ваши воины получают +8 к атаке."},
     .index = 3, .price = {140, 1}, .reach = Reach::mass, .unit_type = CardType::warrior,
     .parameter = "attack", .amount = 8},

    {.id = 8, .file = "thunder", .name = {"Thunder", "Гром"},
     .desc = {"Strikes one enemy turret for 240 health.", "Отнимает 240 здоровья у башни врага."},
     .index = 2, .price = {90, 0}, .reach = Reach::single, .unit_type = CardType::turret,
     .parameter = "health", .amount = -240},

    {.id = 9, .file = "fog", .name = {"Fog", "Туман"},
     .desc = {"All enemy turrets lose 60 radius.", "Все башни врага теряют 60 радиуса."},
     .index = 2, .price = {80, 0}, .reach = Reach::mass, .unit_type = CardType::turret,
     .parameter = "radius", .amount = -60},

    {.id = 10, .file = "aegis", .name = {"Aegis", "Эгида"},
     .desc = {"One of your warriors gains 7 armor.", "Ваш воин получает +7 к защите."},
     .index = 2, .price = {70, 0}, .reach = Reach::single, .unit_type = CardType::warrior,
     .parameter = "armor", .amount = 7},
};

// There is no find function for these, so a caller that has an id must search busters() itself.
// Each desc holds the English sentence and then the Russian one, as the type has no separate
// texts.
constexpr Buster all_busters[] = {
    {.id = 1, .gold = 10, .desc = "3 cards for a recruit. 3 карты для новобранца."},
    {.id = 2, .gold = 25, .desc = "6 cards for a captain. 6 карт для капитана."},
    {.id = 3, .gold = 60, .desc = "12 cards for a king. 12 карт для короля."},
};
// clang-format on

template <class Entry>
const Entry* find_in(std::span<const Entry> entries, int id) {
  // Compares the id member of each entry from the front, so the table need not be sorted by id.
  // With at most 18 entries a linear search is enough.
  const auto found = std::ranges::find(entries, id, &Entry::id);
  // The end must be tested first, as it may not be dereferenced. Otherwise &*found turns the
  // iterator into a plain pointer to the entry in the table, which stays good for the whole run of
  // the program.
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

// Spells out a run as single frame numbers: the warrior's standing run {7, 4} becomes 7, 8, 9, 10.
// The numbers count from 1, as the sheet does, so subtract 1 before using them as an index. A run
// with count 0 gives an empty list.
std::vector<int> Frames::numbers() const {
  // The count must not be negative: the cast would make it enormous and the vector would throw.
  std::vector<int> numbers(static_cast<std::size_t>(count));
  // Overwrites the zeros with first, first + 1 and so on, up to first + count - 1.
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

// The reference is to a constant shared by all cards of the type, so it outlives the card it was
// asked of. Changing a sheet's layout changes it for every warrior or every turret at once.
const Sheet& Card::sheet() const {
  return is_warrior() ? warrior_sheet : turret_sheet;
}

// Works from the level 1 figures each time, so growth is linear and does not compound. Call it on
// the card from the table and never feed its result back in as a card's stats, or the growth would
// be counted twice. Radius, speed, shoot_speed and time_for_born come back unchanged.
Stats Card::stats_at(int level) const {
  // The multiplier in tenths: level 1 gives 10, which leaves the figures as they are, and level 10
  // gives 19, or 1.9 times. Levels outside the range are drawn to its nearest end, so 0 counts as
  // 1 and 12 as 10.
  const int tenths = 9 + std::clamp(level, 1, max_level);
  Stats grown = stats;
  // Adding 5 before the division rounds to the nearest whole number, halves upwards. The Swordsman
  // at level 5 has 14 tenths: attack 18 gives 257 / 10 = 25, armor 3 gives 47 / 10 = 4 and health
  // 150 gives 2105 / 10 = 210. Small figures move in jumps: the Archer's armor of 1 stays 1 up to
  // level 5 and becomes 2 at level 6. The rounding holds only for figures that are not negative,
  // because integer division cuts towards zero.
  for (int* value : {&grown.attack, &grown.armor, &grown.health}) *value = (*value * tenths + 5) / 10;
  return grown;
}

// Joins the kind of unit, the parameter and the direction of the change. Far Sight gives
// "turrets_radius+", Frost "speed-" and Thunder "turrets_health-". Neither reach nor the size of
// the amount takes part, so Fireball and Starfall both give "health-" and share one sheet. A spell
// with a new combination needs a sheet of the matching name.
std::string Magic::effect() const {
  // Only turrets get a prefix; a warrior's effect starts directly with the parameter.
  std::string name = unit_type == CardType::turret ? "turrets_" : "";
  // The sign follows harms(), which is true only below zero, so an amount of 0 would be named with
  // a plus.
  return name.append(parameter).append(harms() ? "-" : "+");
}

std::span<const Deck> decks() {
  return all_decks;
}

// At present a card's position is its id less one, but that is only how the rows happen to fall:
// the order goes by avail first. Use find_card to go from an id to a card.
std::span<const Card> cards() {
  return all_cards;
}

// These stand in order of id and not of index: Frost, with index 2, comes before Far Sight, with
// index 1. A caller that wants them by level badge has to sort them.
std::span<const Magic> magics() {
  return all_magics;
}

std::span<const Buster> busters() {
  return all_busters;
}

// The span from decks() is passed and not the array itself, because the template cannot deduce its
// entry type from a plain array. The same holds for the two functions below.
const Deck* find_deck(int id) {
  return find_in(decks(), id);
}

// An id may come from outside the program, so test the result for null before use. A pointer that
// is not null may be kept, as the table never moves or changes.
const Card* find_card(int id) {
  return find_in(cards(), id);
}

// Looks only among the spells. Cards and spells number their ids separately, so 5 is the Hunter in
// find_card and Fireball here; the caller has to know which kind of id it holds.
const Magic* find_magic(int id) {
  return find_in(magics(), id);
}

}  // namespace quorin::catalogue
