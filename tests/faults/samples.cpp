/*
 * Gathers sound messages from three sources: literals cut out of the protocol's test sources, the
 * output of a short battle on a server, and records built directly. Both public lists are made on
 * first use and kept, so the battle runs once per process. Choices picks from them by index, so
 * adding or reordering samples changes what a given fuzz input does.
 */
#include "faults/samples.h"

#include <nlohmann/json.hpp>

#include "core/lib.h"
#include "driver/world.h"
#include "protocol/battle.h"
#include "protocol/editor.h"
#include "protocol/frame.h"
#include "protocol/login.h"
#include "protocol/shop.h"
#include "server/battle/tutorial.h"
#include "server/holdings/records.h"

namespace quorin::test {
namespace {

using nlohmann::json;
using protocol::Message;
using Texts = std::vector<std::string>;
namespace reply = protocol::reply;

// The raw literals of tests/protocol that are whole messages and have one of these keys.
Texts pinned(const char* key, const char* other_key) {
  Texts texts;
  const engine::Folder tests(QUORIN_PROTOCOL_TESTS);
  for (const std::string& file : tests.list("")) {
    for (const std::string& rest : core::explode("R\"(", tests.read(file).value())) {
      // The piece before the first literal is ordinary source and not JSON. With exceptions turned
      // off, parse() yields a discarded value for it, which contains neither key and so drops out.
      const json message = json::parse(rest.substr(0, rest.find(")\"")), nullptr, false);
      if (message.contains(key) || message.contains(other_key)) texts.push_back(message.dump());
    }
  }
  return texts;
}

// What a guest hears who logs in, waits for the bot's warriors, and re-enters the battle: one of each kind.
void add_a_battle(Texts& texts) {
  World world;
  const server::ConnectionId id = world.server.connect();
  const auto send = [&](auto record) {
    world.server.receive(id, protocol::frame(Message::of(record).text()));
  };
  send(protocol::NewAccount{{.ver = "1.2.5"}});
  send(protocol::request::MakeRequest{});
  world.run(30'000);
  // Asks for the battle by its number, which draws the replies that a returning player gets in
  // place of those for a new battle.
  send(protocol::request::MakeRequest{.in_battle_id = 1});
  world.run(3000);

  protocol::FrameReader frames;
  frames.feed(world.server.take_output(id));
  // Later messages overwrite earlier ones of the same name, so the last of each kind stays. The
  // map also puts them in order of name, whatever order they arrived in.
  std::map<std::string, std::string> by_name;
  while (const auto body = frames.next()) by_name[Message::parse(*body).name()] = *body;
  for (const auto& [name, body] : by_name) texts.push_back(body);
}

void add_records(Texts& texts) {
  const auto add = [&](auto record) { texts.push_back(Message::of(record).text()); };
  const protocol::ShopRecord shop = server::shop_record();
  // One card from the shop stands for any other in the replies below; front() needs the shop to
  // have at least one.
  const protocol::CardRecord& card = shop.cards_array.cards.front();
  add(reply::BuyCard{.card = card});
  add(reply::BuyCard{{}, reply::BuyCard::Operation::magic, {}, shop.magic_array.cards.front()});
  add(reply::BuyBusterResponse{{{card}, {card}, {card}}});
  add(reply::EditorTakeAll{shop});
  add(reply::PreloadUpgradeCard{card});
  add(reply::EditorUpgradeBtnResponse{});

  const auto set_up = server::battle::tutorial_set_up();
  add(set_up);
  // Goes through the cards that the tutorial really deals, so the births refer to cards that
  // exist. A turret gives one message, while other cards may give several.
  for (const protocol::HandCard& dealt : set_up.cards) {
    if (dealt.c_type == protocol::UnitType::turret)
      add(server::battle::tutorial_turret({dealt.number_card, 1}));
    else
      for (const auto& birth : server::battle::tutorial_warriors({dealt.number_card, 1})) add(birth);
  }

  // These have no record.
  for (const char* name : {"get_user_login_by_id_response", "card_in_deck", "not_in_bd", "show_top"}) {
    // Written out by hand with an empty body under "p", which is where mutated() looks for values
    // to spoil.
    texts.push_back(json{{"s", 1}, {"f", name}, {"p", json::object()}}.dump());
  }
}

}  // namespace

const Texts& sample_replies() {
  static const Texts replies = [] {
    // Both keys are the same here, as replies are told by "s" alone; requests may have either "m"
    // or "ver".
    Texts texts = pinned("s", "s");
    add_a_battle(texts);
    add_records(texts);
    return texts;
  }();
  return replies;
}

const Texts& sample_requests() {
  static const Texts requests = pinned("m", "ver");
  return requests;
}

}  // namespace quorin::test
