/*
 * Plays one side of a single battle from the messages alone. hear keeps a picture of cards, queue,
 * turret spots and living warriors, and act draws on it to send at most one move per look, trying
 * a spell before a card. SetOponent starts the battle and WinCalculation ends it; outside that
 * span act returns nothing. Both methods need the same millisecond clock, and messages should be
 * heard before act so that it decides on current knowledge.
 */
#include "newcomer.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "maps/battle_config.h"
#include "server/battle/duel.h"

namespace quorin::server::battle {
namespace {

namespace reply = protocol::reply;
namespace request = protocol::request;
using protocol::BattleMagic;
using protocol::UnitType;

// The hand is the first four cards not yet played, so playing one moves the next one up.
constexpr std::size_t hand_slots = 4;
constexpr int crowd = 3;  // Warriors enough to be worth a mass magic.

}  // namespace

void Newcomer::hear(const protocol::Message& message, std::int64_t now_ms) {
  const std::string name = message.name();
  // This comes ahead of the in_battle check because it is the message that makes in_battle true.
  // Anything else heard before it is dropped.
  if (name == reply::SetOponent::reply) return start(message.as<reply::SetOponent>(), now_ms);
  if (!in_battle()) return;
  if (name == reply::DoTouchCreateWarrior::reply) return born(message.as<reply::DoTouchCreateWarrior>());
  if (name == reply::DoTouchCreateTurret::reply) return built(message.as<reply::DoTouchCreateTurret>());
  if (name == reply::GetDamage::reply) return wounded(message.as<reply::GetDamage>());
  if (name == reply::SetTargetCastle::reply) {
    const auto siege = message.as<reply::SetTargetCastle>();
    if (const auto warrior = warriors_.find(siege.my_warrior_id); warrior != warriors_.end())
      warrior->second.storms = true;
  } else if (name == reply::MakeMagicRequest::reply) {
    const auto cast = message.as<reply::MakeMagicRequest>();
    // Without this flag the cast is not his to cross off. His own spell leaves magic_ here, on the
    // server's answer, and not when he sends the request.
    if (!cast.delete_magic) return;
    const auto place = std::ranges::find(magic_, cast.id, [](const auto& entry) { return entry.second.id; });
    if (place != magic_.end()) magic_.erase(place);
  } else if (name == reply::EndOfBattle::reply) {
    won_ = message.as<reply::EndOfBattle>().win;
  } else if (name == reply::WinCalculation::reply) {
    const auto page = message.as<reply::WinCalculation>();
    // A victory counts only if EndOfBattle and the result page both report it. Setting result_
    // also ends in_battle.
    result_ =
        Result{.won = page.win && won_,
               .seconds = page.time_in_battle,
               .dry_after = dry_after_,
               .cards_dealt = static_cast<int>(cards_.size()),
               .cards_played = static_cast<int>(std::ranges::count(cards_, State::played, &Card::state))};
  }
}

void Newcomer::start(const reply::SetOponent& opening, std::int64_t now_ms) {
  // A repeated SetOponent is ignored; otherwise its cards would be appended to those already
  // dealt.
  if (started_ms_) return;
  started_ms_ = now_ms;
  next_look_ms_ = now_ms + static_cast<std::int64_t>(style_.look_seconds * 1000);
  side_ = opening.player_id;
  spots_ = maps::turrets_positions_array(opening.map.type, opening.map.first);
  for (const auto& record : opening.cards) cards_.push_back({record});
  magic_ = opening.magic;
}

void Newcomer::born(const reply::DoTouchCreateWarrior& birth) {
  const protocol::UnitRecord& unit = birth.unit;
  // The birth may lie in the future. The warrior is recorded at once, and cast and road_to_send
  // leave him out until born_ms has come.
  warriors_[unit.object_id] = {.road = unit.road_index,
                               .born_ms = birth.time,
                               .health = unit.health,
                               .start_health = unit.start_health};
  if (unit.player_id != side_) return;
  if (const auto waiting = queue_.find(birth.card_id); waiting != queue_.end()) waiting->second = birth.time;
}

void Newcomer::built(const reply::DoTouchCreateTurret& answer) {
  // For a turret road_index holds the spot number. The enemy's turrets take up spots too, so this
  // runs before the check of the side.
  if (answer.suc) taken_spots_.insert(answer.unit.road_index);
  if (answer.unit.player_id != side_ || answer.number < 1 || answer.number > static_cast<int>(cards_.size()))
    return;
  Card& card = cards_[answer.number - 1];
  // A refused turret becomes ready again and can be tried on another spot.
  if (card.state == State::waiting) card.state = answer.suc ? State::played : State::ready;
}

void Newcomer::wounded(const reply::GetDamage& report) {
  for (const auto& [id, health] : report.cur_health) {
    const auto warrior = warriors_.find(id);
    // Reports also cover castles, which are not tracked here.
    if (warrior == warriors_.end()) continue;
    if (health <= 0) warriors_.erase(warrior);
    else warrior->second.health = health;
  }
}

std::vector<protocol::Message> Newcomer::act(std::int64_t now_ms) {
  if (!in_battle() || style_.idle) return {};
  // A place in the queue frees up once the birth time has passed. An entry without a time is still
  // unanswered and keeps its place.
  std::erase_if(queue_, [&](const auto& entry) { return entry.second && *entry.second <= now_ms; });
  // Checked ahead of the look timer, so the moment is noted at the first call that finds it and
  // not at the next look.
  if (!dry_after_ && has_nothing_to_play()) dry_after_ = static_cast<double>(now_ms - *started_ms_) / 1000;
  if (now_ms < next_look_ms_) return {};
  // Counted from the actual call: with a look of 2 seconds, one made at 2050 ms puts the next at
  // 4050. A look that finds no move uses up the turn as well.
  next_look_ms_ = now_ms + static_cast<std::int64_t>(style_.look_seconds * 1000);

  if (auto move = cast(now_ms)) return {std::move(*move)};
  if (auto move = play(now_ms)) return {std::move(*move)};
  return {};
}

std::optional<protocol::Message> Newcomer::cast(std::int64_t now_ms) {
  const auto living = [&](bool own) {
    std::vector<std::pair<int, const Warrior*>> found;
    for (const auto& [id, warrior] : warriors_) {
      // Ids carry the side in their thousands: 2001 / 1000 is 2.
      const bool is_own = id / protocol::first_warrior_id == side_;
      if (is_own == own && warrior.born_ms <= now_ms) found.emplace_back(id, &warrior);
    }
    return found;
  };
  for (const auto& [place, spell] : magic_) {
    if (spell.unit_type != UnitType::warrior) continue;
    // A negative effect is meant for enemies, any other for his own warriors.
    const bool harms = spell.index_of_damage < 0;
    const auto subjects = living(!harms);
    if (spell.damage_type == BattleMagic::Reach::mass) {
      if (static_cast<int>(subjects.size()) >= crowd)
        return protocol::Message::of(request::MakeMagic{spell.id});
      continue;
    }
    for (const auto& [id, warrior] : subjects) {
      // A harmful spell waits for an enemy at the castle. Healing waits for a warrior below half
      // his health, under 75 of 150 for example; other boosts go to the first one found.
      const bool worth_it =
          harms ? warrior->storms
                : spell.parameter_name != "health" || warrior->health < warrior->start_health / 2;
      if (worth_it) return protocol::Message::of(request::MakeMagic{spell.id, id});
    }
  }
  return std::nullopt;
}

std::optional<protocol::Message> Newcomer::play(std::int64_t now_ms) {
  for (Card* card : hand()) {
    if (card->state != State::ready) continue;
    // The pointer's distance from the start of cards_ gives the 1-based number the server expects.
    // This relies on cards_ not growing after start.
    const int number = static_cast<int>(card - cards_.data()) + 1;
    if (card->record.c_type == UnitType::warrior) {
      // A full queue blocks warriors only, so a turret further along the hand can still be played.
      if (queue_.size() >= queue_places) continue;
      card->state = State::played;
      queue_[card->record.number_card] = std::nullopt;
      return protocol::Message::of(request::MakeWarrior{card->record.number_card, road_to_send(now_ms)});
    }
    const std::vector<int> spots = free_spots();
    if (spots.empty()) continue;
    // The spot may be refused, so the turret is not counted as played until built hears the
    // answer. Meanwhile it keeps its slot in the hand.
    card->state = State::waiting;
    return protocol::Message::of(request::MakeTurret{card->record.number_card, dice_.pick(spots), number});
  }
  return std::nullopt;
}

std::vector<Newcomer::Card*> Newcomer::hand() {
  std::vector<Card*> shown;
  for (Card& card : cards_)
    if (shown.size() < hand_slots && card.state != State::played) shown.push_back(&card);
  return shown;
}

// Those of his own half, while there are any.
std::vector<int> Newcomer::free_spots() const {
  std::vector<int> own, any;
  for (int spot = 1; spot <= static_cast<int>(spots_.size()); ++spot) {
    if (taken_spots_.contains(spot)) continue;
    any.push_back(spot);
    // Side 1 owns the columns left of the middle and side 2 the rest; comparing the two conditions
    // covers both sides.
    if ((spots_[spot - 1].x < maps::field_columns / 2) == (side_ == 1)) own.push_back(spot);
  }
  return own.empty() ? any : own;
}

// Where an enemy storms his castle; else where more enemies walk; else where fewer of his own do.
int Newcomer::road_to_send(std::int64_t now_ms) {
  // Roads are numbered 1 and 2, so index 0 stays unused.
  std::array<int, 3> enemies{}, own{};
  for (const auto& [id, warrior] : warriors_) {
    if (warrior.born_ms > now_ms) continue;
    if (id / protocol::first_warrior_id == side_) {
      ++own.at(warrior.road);
    } else {
      // The first stormer in order of id decides at once, whatever has been counted so far.
      if (warrior.storms) return warrior.road;
      ++enemies.at(warrior.road);
    }
  }
  if (enemies[1] != enemies[2]) return enemies[1] > enemies[2] ? 1 : 2;
  if (own[1] != own[2]) return own[1] < own[2] ? 1 : 2;
  return dice_.roll(1, 2);
}

bool Newcomer::has_nothing_to_play() const {
  const bool spot_free = std::ranges::any_of(std::views::iota(1, static_cast<int>(spots_.size()) + 1),
                                             [&](int spot) { return !taken_spots_.contains(spot); });
  // Looks at all cards, not just the hand. An unplayed warrior counts even while the queue is
  // full, and a waiting turret counts because it may come back; a ready turret needs a free spot.
  return std::ranges::none_of(cards_, [&](const Card& card) {
    if (card.state == State::played) return false;
    return card.record.c_type == UnitType::warrior || card.state == State::waiting || spot_free;
  });
}

}  // namespace quorin::server::battle
