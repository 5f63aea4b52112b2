/*
 * Builds the table that leads a server reply to the code that handles it. make_reply_table takes
 * the features of the client's present session and hands them to the add functions, one per area,
 * which register handlers on a single ReplyTable. A registration names an object and a member
 * function, or gives a lambda where the call needs adapting; some add a condition in front or a
 * fallback behind. The handlers refer to the session's own objects, so a table belongs to the
 * session it was made from and a new session needs a new table.
 */
#include "app/reply_table.h"

#include <stdexcept>

#include "app/client.h"
#include "app/session.h"
#include "protocol/link.h"
#include "screens/battle/battle.h"
#include "screens/community/records/history.h"
#include "screens/community/records/rating.h"
#include "screens/tutorial/script.h"

namespace quorin::app {
namespace {

namespace reply = protocol::reply;
using core::ReplyTable;

void add_link(ReplyTable& f, Client& client) {
  Services& services = client.services();
  // Catches its own failures, so they are reported under this label and go no further. A message
  // that cannot be read leaves ping_time at its last value.
  f.on(reply::CheckConnection::reply, [&services](const protocol::Message& message) {
    try {
      services.USER.ping_time = message.as<reply::CheckConnection>().new_time;
    } catch (...) {
      services.errors.report("conf.check_connection");
    }
  });
  f.on<reply::SocketDestroy>([&services](const auto&) { services.link.ip.reset(); });
  f.on<reply::ServerError>([&client](const auto&) { client.server_error(); });
  f.on<reply::ReconectClient>([&client](const auto&) { client.reconect_client(); });

  // The server may send these, but they mean nothing to this client: each ends in a report.
  for (const char* name : {"get_user_login_by_id_response", "card_in_deck", "not_in_bd", "show_top"}) {
    // Throwing is the whole handler: it turns the arrival of the reply into an error for whoever
    // runs the table.
    f.on(name, [](const protocol::Message&) { throw std::runtime_error("the reply has no handler"); });
  }
}

void add_entry(ReplyTable& f, entry::Entry& entry) {
  // A function and not a bool, because the start screen can come and go while the table lives. All
  // five replies below share it.
  const ReplyTable::Presence start_screen = [&entry] { return entry.has_start_screen(); };
  // One that cannot be read still ends the login, so that Play works again.
  const auto failed = [&entry] { entry.sender.failed(); };
  // Only the two replies that answer a login or a registration carry the fallback; the recovery
  // replies do not touch the sender on failure.
  f.on(start_screen, entry, &entry::Entry::auth_user, failed);
  f.on(start_screen, entry, &entry::Entry::registration_response, failed);
  f.on(start_screen, entry.recovery, &entry::Recovery::fogot_response);
  f.on(start_screen, entry.recovery, &entry::Recovery::fogot_code_response);
  f.on(start_screen, entry.recovery, &entry::Recovery::change_password_response);
}

void add_hub(ReplyTable& f, hub::Hub& hub) {
  f.on<reply::RefreshMoney>([&hub](const auto& money) { hub.refresh_money(money); });
  // The condition and the handler are different objects here: set_user_account stands where
  // add_entry puts its test, while the method called belongs to the hub.
  f.on(hub.set_user_account, hub, &hub::Hub::create_account_response);
  f.on(hub, &hub::Hub::hide_show_profile_response);
  f.on(hub.clans, &hub::Clans::create_clan_response);
  f.on(hub.clans, &hub::Clans::add_user2clan_response);
  f.on(hub.clans, &hub::Clans::add_user2clan_2user_response);
  f.on(hub.clans, &hub::Clans::get_clan_user_list_response);
  f.on(hub.clans, &hub::Clans::get_clan_list_response);
  f.on(hub.clans, &hub::Clans::delete_userFromClan_response);
  f.on(hub.clans, &hub::Clans::delete_userFromClan_2user_response);
  f.on(hub.clans, &hub::Clans::delete_clan_response);
}

void add_battle(ReplyTable& f, battle::Battles& battles) {
  using battle::Battle;
  f.on(battles, &battle::Battles::set_oponent);
  // One that cannot be read still ends the battle.
  f.on(battles, &battle::Battles::win_calculation, [&battles] { battles.unreadable_result(); });
  // battle() is called once for each registration, while the table is built, and not when a reply
  // comes. What it returns must therefore serve for every later battle of the session.
  f.on(battles.battle(), &Battle::do_touch_create_warrior);
  f.on(battles.battle(), &Battle::do_touch_create_turret);
  f.on(battles.battle(), &Battle::recreate_warrior_or_turret);
  f.on(battles.battle(), &Battle::set_target);
  f.on(battles.battle(), &Battle::set_target_castle);
  f.on(battles.battle(), &Battle::turret_set_target);
  f.on(battles.battle(), &Battle::get_damage);
  f.on(battles.battle(), &Battle::make_magic_request);
  f.on(battles, &battle::Battles::end_of_battle);
}

void add_tutorial(ReplyTable& f, tutorial::Tutorial& tutorial) {
  // Registered by name so that the tutorial receives the whole message and not a reply already
  // read into its type.
  f.on(reply::TutorialSetOponent::reply,
       [&tutorial](const protocol::Message& message) { tutorial.tutorial_set_oponent(message); });
  f.on(tutorial.script(), &tutorial::Script::tutorial_do_touch_create_turret);
  f.on(tutorial.script(), &tutorial::Script::tutorial_do_touch_create_warrior);
}

void add_collection(ReplyTable& f, collection::Collection& collection) {
  using collection::Collection;
  f.on(collection, &Collection::sale_card);
  f.on(collection, &Collection::editor_take_all);
  // The lambdas below capture this reference by reference, which binds them to the Upgrades object
  // and not to the local name. They outlive this function, so upgrades() must return an object
  // that the collection keeps.
  const collection::Upgrades& upgrades = collection.upgrades();
  // The two upgrade replies depend on different states: this one on a level being bought,
  // upgrade_card_response on cards being combined.
  f.on([&upgrades] { return upgrades.buying_level(); }, collection, &Collection::editor_upgrade_btn_response);
  f.on(collection, &Collection::preload_upgrade_card);
  f.on([&upgrades] { return upgrades.combining(); }, collection, &Collection::upgrade_card_response);
}

void add_shop(ReplyTable& f, shop::Shop& shop) {
  f.on(shop, &shop::Shop::buy_card);
  f.on(shop, &shop::Shop::buy_buster_response);
  f.on(shop, &shop::Shop::no_money);
  // The reply serves only as a signal; its contents are not passed on.
  f.on<reply::InfoExch>([&shop](const auto&) { shop.info_exch(); });
}

void add_records(ReplyTable& f, community::Records& records) {
  using community::Records;
  // The condition is the user_info member, but the records object handles the reply.
  f.on(records.user_info, records, &Records::showUserInfo_response);
  f.on(records, &Records::user_searching_response);
  f.on(records.history_pages, &community::HistoryClass::history_response);
  f.on(records.rating_pages, &community::RatingClass::rating_response);
  f.on(records, &Records::send_bonus);
}

// The hub is needed only for the fallback of the private message list, which has to lift the hub's
// loading state.
void add_community(ReplyTable& f, community::Community& feature, hub::Hub& hub) {
  using namespace community;
  const Panels& panels = feature.panels;
  f.on(panels.chat, &ChatPanel::send_message);
  // The hub is covered until this comes, whatever it says.
  f.on(panels.messages, &MessageList::load_private_message_response, [&hub] { hub.end_loading_process(); });
  f.on(panels.messages, &MessageList::load_private_message_to_user_response);
  f.on(panels.messages, &MessageList::send_private_message_response);
  f.on(panels.messages, &MessageList::makeMessageReaded_response);
  // Here the community itself handles the reply, and the bot conversation among its panels is the
  // condition.
  f.on(feature.panels.bot_conversation, feature, &Community::add_bot_as_interlacutor_response);
  f.on(panels.friends, &FriendsPanel::load_friends_response);
  f.on(panels.friends, &FriendsPanel::add_to_friends_response);
  f.on(panels.friends, &FriendsPanel::delete_from_friends_response);
}

}  // namespace

// The client must already have a session, since session() dereferences its pointer without a test.
// Call this again after a reset: the handlers keep references into the session that was current at
// the time of the call.
ReplyTable make_reply_table(Client& client) {
  Session& session = client.session();
  ReplyTable f;
  add_link(f, client);
  add_entry(f, session.entry);
  add_hub(f, session.hub);
  add_battle(f, session.battles);
  add_tutorial(f, session.tutorial);
  add_collection(f, session.collection);
  add_shop(f, session.shop);
  add_records(f, session.community.records);
  add_community(f, session.community, session.hub);
  return f;
}

}  // namespace quorin::app
