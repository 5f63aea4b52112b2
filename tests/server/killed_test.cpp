// The server killed in the middle of a change: afterwards the change is wholly there or wholly not.
//
// The server runs in a child process whose database writes through a file layer of this test's own. That
// layer kills the child with SIGKILL just before its n-th write to any of the database's files, for n = 0,
// 1, 2, ... until the change is made, and the child is killed then as well. A kill at any other moment leaves
// on the disk what one of these leaves, so every point of the change is covered.
#include <fmt/core.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "protocol/battle.h"
#include "protocol/clans.h"
#include "protocol/editor.h"
#include "protocol/private_messages.h"
#include "protocol/shop.h"
#include "protocol/users.h"
#include "server/realm.h"
#include "server/stand_in.h"

namespace quorin::server {
namespace {

namespace fs = std::filesystem;
using protocol::CardRecord;

constexpr std::int64_t now_ms = 1'800'000'000'000;
constexpr int swordsman = 1, hunter = 5, healing = 1, fireball = 5;

// The file layer: the system's own, but for the kill.
namespace killing {

sqlite3_vfs* system = nullptr;
int writes_left = -1;  // Not armed while negative.

void before_writing() {
  if (writes_left == 0) ::raise(SIGKILL);
  if (writes_left > 0) --writes_left;
}

// The system's file lies right behind ours.
sqlite3_file* inner(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(sqlite3_file));
}

const sqlite3_io_methods& its(sqlite3_file* file) {
  return *inner(file)->pMethods;
}

const sqlite3_io_methods methods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* f) { return its(f).xClose(inner(f)); },
    .xRead = [](sqlite3_file* f, void* to, int size,
                sqlite3_int64 at) { return its(f).xRead(inner(f), to, size, at); },
    .xWrite =
        [](sqlite3_file* f, const void* from, int size, sqlite3_int64 at) {
          before_writing();
          return its(f).xWrite(inner(f), from, size, at);
        },
    .xTruncate =
        [](sqlite3_file* f, sqlite3_int64 size) {
          before_writing();
          return its(f).xTruncate(inner(f), size);
        },
    .xSync = [](sqlite3_file* f, int flags) { return its(f).xSync(inner(f), flags); },
    .xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return its(f).xFileSize(inner(f), size); },
    .xLock = [](sqlite3_file* f, int lock) { return its(f).xLock(inner(f), lock); },
    .xUnlock = [](sqlite3_file* f, int lock) { return its(f).xUnlock(inner(f), lock); },
    .xCheckReservedLock = [](sqlite3_file* f, int* out) { return its(f).xCheckReservedLock(inner(f), out); },
    .xFileControl = [](sqlite3_file* f, int op, void* arg) { return its(f).xFileControl(inner(f), op, arg); },
    .xSectorSize = [](sqlite3_file* f) { return its(f).xSectorSize(inner(f)); },
    .xDeviceCharacteristics = [](sqlite3_file* f) { return its(f).xDeviceCharacteristics(inner(f)); },
    .xShmMap = [](sqlite3_file* f, int region, int size, int extend,
                  void volatile** at) { return its(f).xShmMap(inner(f), region, size, extend, at); },
    .xShmLock = [](sqlite3_file* f, int at, int n,
                   int flags) { return its(f).xShmLock(inner(f), at, n, flags); },
    .xShmBarrier = [](sqlite3_file* f) { its(f).xShmBarrier(inner(f)); },
    .xShmUnmap = [](sqlite3_file* f, int remove) { return its(f).xShmUnmap(inner(f), remove); },
    .xFetch = [](sqlite3_file* f, sqlite3_int64 at, int size,
                 void** to) { return its(f).xFetch(inner(f), at, size, to); },
    .xUnfetch = [](sqlite3_file* f, sqlite3_int64 at,
                   void* from) { return its(f).xUnfetch(inner(f), at, from); },
};

sqlite3_vfs layer;

// Makes the layer every connection's, from now on in this process.
void install() {
  system = sqlite3_vfs_find(nullptr);
  layer = *system;
  layer.zName = "killing";
  layer.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + system->szOsFile;
  layer.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out) {
    const int code = system->xOpen(system, name, inner(file), flags, out);
    file->pMethods = inner(file)->pMethods ? &methods : nullptr;
    return code;
  };
  layer.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
    before_writing();
    return system->xDelete(system, name, sync);
  };
  if (sqlite3_vfs_register(&layer, 1) != SQLITE_OK) throw std::runtime_error("cannot install the file layer");
}

}  // namespace killing

// Every row of every table, but for the password hashes, which are salted afresh each time.
std::string contents(Database& db) {
  std::vector<std::string> tables;
  for (Rows row = db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"); row.next();)
    tables.push_back(row.text(0));
  std::string all;
  for (const std::string& table : tables) {
    std::string columns = "''";
    for (Rows row = db.query("SELECT name FROM pragma_table_info(?) WHERE name != 'password_hash'", table);
         row.next();)
      columns += fmt::format(" || quote(\"{}\") || ' '", row.text(0));
    all += table + ":\n";
    const std::string rows = fmt::format("SELECT {} FROM \"{}\" ORDER BY rowid", columns, table);
    for (Rows row = db.query(rows.c_str()); row.next();) all += "  " + row.text(0) + "\n";
  }
  return all;
}

// Ann logged in, and Bob and a stranger who are still to come, on a server that is about to be killed.
struct Scene {
  explicit Scene(Server& server) : server(server) {}

  std::vector<CardRecord> copies(int kind) const {
    std::vector<CardRecord> found;
    std::ranges::copy_if(ann_at_login.editor.cards_array.cards, std::back_inserter(found),
                         [kind](const CardRecord& card) { return card.id == kind; });
    return found;
  }

  Server& server;
  Caller ann{server}, bob{server}, stranger{server};
  const reply::AuthUser ann_at_login = ann.log_in("ann@example.org");
  const int bob_id = *server.realm().accounts.id_of("bob@example.org");
};

struct Change {
  const char* name;
  std::function<void(Scene&)> make;
  std::function<void(Scene&)> prepare = [](Scene&) {};  // Kept before the kill is armed.
};

void PrintTo(const Change& change, std::ostream* out) {
  *out << change.name;
}

const Change changes[] = {
    {"ACardPurchase", [](Scene& s) { s.ann.send(request::BuyCard{swordsman}); }},
    {"AMagicPurchase", [](Scene& s) { s.ann.send(request::BuyMagic{fireball}); }},
    {"ASale", [](Scene& s) { s.ann.send(request::SaleCard{s.copies(hunter).at(0).real_id}); }},
    {"APaidLevel",
     [](Scene& s) {
       const CardRecord card = s.copies(swordsman).at(0);
       s.ann.send(request::PreloadUpgradeCard{card.id, card.level + 1, true, card.real_id, 1});
     }},
    {"ACombination",
     [](Scene& s) {
       const auto pair = s.copies(hunter);
       s.ann.send(request::UpgradeCard{pair.at(0).real_id, pair[0].in_deck, pair.at(1).real_id,
                                       pair[1].in_deck, hunter, 2, 1, 1});
     }},
    {"AnExchange", [](Scene& s) { s.ann.send(request::ExchGold{}); }},
    {"AStorePurchase",
     [](Scene& s) {
       s.ann.send(
           request::AddGold{"quorin_gold1", protocol::StoreReceipt{.state = "purchased", .identifier = "7"}});
     }},
    {"ADeck",
     [](Scene& s) {
       std::vector<int> deck;
       for (const CardRecord& card : s.ann_at_login.editor.cards_array.cards)
         if (!card.in_deck || deck.size() < 2) deck.push_back(card.real_id);
       s.ann.send(request::SaveDeck{deck});
     }},
    {"TheMagicPlaces",
     [](Scene& s) {
       s.ann.send(request::SaveMagic{{fireball, fireball, healing}});
     }},
    {"AGuest", [](Scene& s) { s.stranger.send(protocol::NewAccount{{.ver = "1.2.5"}}); }},
    {"ARegistration", [](Scene& s) { s.stranger.register_as("cy@example.org", "Cy"); }},
    {"AGuestsConversion",
     [](Scene& s) {
       s.stranger.send(request::SetUserAccount{{"cy@example.org", "Cy", "hunter2"}});
     },
     [](Scene& s) { s.stranger.send(protocol::NewAccount{{.ver = "1.2.5"}}); }},
    {"AFriendWithHisAchievement",
     [](Scene& s) {
       s.ann.send(request::AddToFriends{{s.bob_id, "Bob"}});
     }},
    {"APrivateMessageKeptByBoth",
     [](Scene& s) {
       s.ann.send(request::SendPrivateMessage{"hello", s.ann_at_login.user_id, s.bob_id});
     }},
    {"AHiddenProfile", [](Scene& s) { s.ann.send(request::HideShowProfileRequest{1}); }},
    {"AClanWithItsAchievement",
     [](Scene& s) {
       s.ann.send(request::SetNewClan{"Knights", 1});
     }},
    {"TheRewardsOfABattle", [](Scene& s) { s.ann.send(request::Surrender{}); },
     [](Scene& s) {
       s.bob.log_in("bob@example.org");
       s.ann.send(request::MakeRequest{});
       s.bob.send(request::MakeRequest{});
     }},
};

class Killed : public testing::TestWithParam<Change> {
 protected:
  // Ann and Bob have made their accounts, and Ann has the money for anything.
  void SetUp() override {
    {
      Server server(options(base.root()), now_ms);
      Caller(server).register_as("ann@example.org", "Ann");
      Caller(server).register_as("bob@example.org", "Bob");
      Realm& realm = server.realm();
      Account ann = realm.accounts.get(*realm.accounts.id_of("ann@example.org"));
      ann.silver = 5000;
      ann.gold = 100;
      realm.accounts.save(ann);
    }
    ASSERT_FALSE(fs::exists(base.root() + "/quorin.sqlite-wal")) << "the database is all in one file";
  }

  static Options options(const std::string& folder) {
    return {.data_dir = folder, .hashing = Hashing::quick};
  }

  struct Run {
    bool made = false;
    std::string before;  // Just before the change.
    std::string after;   // Once the child has gone.
  };

  // The change made on a copy of the base, and the child killed just before its n-th write.
  Run run(int n) {
    const std::string folder = fmt::format("{}/{}", runs.root(), n);
    fs::create_directory(folder);
    fs::copy_file(base.root() + "/quorin.sqlite", folder + "/quorin.sqlite");
    const pid_t child = fork();
    if (child == 0) make_in_child(folder, n);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
      throw std::runtime_error(fmt::format("the child failed with {}", status));
    Run run{.made = fs::exists(folder + "/made")};
    std::ifstream before(folder + "/before");
    run.before.assign(std::istreambuf_iterator<char>(before), {});

    Server again(options(folder), now_ms + 60'000);
    run.after = contents(again.realm().db);
    expect_served(again);
    return run;
  }

  // Leaves a mark when the change is made, and is killed then too: the change must outlive that as well.
  [[noreturn]] void make_in_child(const std::string& folder, int n) {
    try {
      killing::install();
      Server server(options(folder), now_ms);
      Scene scene(server);
      GetParam().prepare(scene);
      std::ofstream(folder + "/before") << contents(server.realm().db);
      killing::writes_left = n;
      GetParam().make(scene);
      std::ofstream(folder + "/made").flush();
      ::raise(SIGKILL);
    } catch (...) {
    }
    _exit(3);
  }

  // Ann can log in and buy, and every account with a password has the one that it was given.
  static void expect_served(Server& server) {
    Caller ann(server);
    EXPECT_TRUE(ann.log_in("ann@example.org").result);
    EXPECT_EQ(ann.send(request::BuyCard{swordsman}).at(0).name(), reply::BuyCard::reply);
    Accounts& accounts = server.realm().accounts;
    for (Rows row = server.realm().db.query("SELECT login FROM accounts WHERE NOT guest"); row.next();)
      EXPECT_TRUE(password_matches(accounts.hash_of(row.text(0))->second, "hunter2")) << row.text(0);
  }

  test::TemporaryFolder base, runs;
};

TEST_P(Killed, AtAnyWriteTheChangeIsWhollyUndoneOrWhollyMade) {
  std::vector<Run> cut_short;
  Run made;
  for (int n = 0; !made.made && n < 1000; ++n) {
    Run run = this->run(n);
    if (run.made) made = run;
    else cut_short.push_back(std::move(run));
  }
  ASSERT_TRUE(made.made);
  ASSERT_FALSE(cut_short.empty()) << "the change writes";
  EXPECT_NE(made.after, made.before) << "the change changes something";
  for (std::size_t n = 0; n < cut_short.size(); ++n) {
    SCOPED_TRACE(fmt::format("killed before write {} of {}", n, cut_short.size()));
    EXPECT_EQ(cut_short[n].before, made.before);
    EXPECT_TRUE(cut_short[n].after == made.before || cut_short[n].after == made.after) << cut_short[n].after;
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, Killed, testing::ValuesIn(changes),
                         [](const auto& change) { return std::string(change.param.name); });

}  // namespace
}  // namespace quorin::server
