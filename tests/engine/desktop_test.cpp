/*
 * Tries the desktop side of the engine against real sockets, files, SDL windows and SDL's audio,
 * with a loopback server in the place of a remote one. The fixture's clock is virtual and moves
 * only through run(), while sockets and sound need real time, so tests that depend on both call
 * run(1) inside eventually(). Settings that outlive a test, such as SDL hints and environment
 * variables, belong to the whole process. An engine failure that nobody expected fails the test
 * when the fixture is destroyed.
 */
#include <SDL_mixer.h>

#include <filesystem>
#include <thread>

#include "engine/desktop/folders.h"
#include "engine/desktop/fonts.h"
#include "engine/desktop/keyring.h"
#include "engine/desktop/sdl_audio.h"
#include "engine/desktop/sdl_events.h"
#include "engine/desktop/sdl_renderer.h"
#include "engine/desktop/sealed_files.h"
#include "engine/fixture.h"
#include "host/loopback.h"

namespace quorin::engine {
namespace {

using testing::HasSubstr;
using testing::Not;
using Desktop = EngineTest;

// Real sockets and sound devices keep their own time: waits for them, for ten seconds at most.
bool eventually(const std::function<bool()>& done) {
  // The condition is called afresh on every try, the first time before any sleep, so it may do
  // work of its own, such as running a frame or writing to a socket.
  for (int tries = 0; tries < 10'000; ++tries) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST_F(Desktop, ASocketReadsWithoutWaitingAndFailsWithoutASignal) {
  // Kept beyond the block, so that the last connect goes to a port whose server is gone.
  int closed_port = 0;
  {
    test::Loopback server;
    closed_port = server.port();
    const auto socket = network.connect("localhost", server.port(), 3000);
    ASSERT_TRUE(socket && server.accept());
    // An empty string means that nothing has arrived yet. It is not a sign of a closed connection.
    EXPECT_EQ(socket->read(100), "");
    socket->write("ping");
    EXPECT_EQ(server.receive(), "ping");
    server.send("pong");
    EXPECT_EQ(socket->read(3), "pon");

    server.hang_up(true);
    // The first write after a hang-up can still succeed, since the system may learn of the loss
    // only later, so it is repeated. The lambda returns false to let only the exception end the
    // loop. A SIGPIPE here would end the whole test program.
    EXPECT_THROW(eventually([&] { return socket->write("anybody?"), false; }), std::runtime_error);
    EXPECT_FALSE(socket->is_open());
  }
  EXPECT_FALSE(network.connect("127.0.0.1", closed_port, 3000));
}

TEST_F(Desktop, ADownloadIsKeptOnlyWhenItIsWholeAndGood) {
  // A complete answer with an error status, a good status with 4 of the 40 promised bytes, and one
  // that is right in both. The good one comes last, so no file from it is there when the others
  // are checked.
  const std::pair<const char*, bool> answers[] = {
      {"HTTP/1.0 404 Not Found\r\nContent-Length: 4\r\n\r\nnope", false},
      {"HTTP/1.0 200 OK\r\nContent-Length: 40\r\n\r\nbody", false},
      {"HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\nbody", true},
  };
  test::Loopback server;
  for (const auto& [answer, good] : answers) {
    std::optional<bool> saved;
    runtime.download(scene.lifetime(), {"http://127.0.0.1:" + std::to_string(server.port()) + "/a.png"},
                     host.files.caches, "images/a.png", [&](bool outcome) { saved = outcome; });
    // Each try runs one frame as well, which keeps the runtime updating while real time passes.
    ASSERT_TRUE(eventually([&] { return run(1), server.accept(0); }));
    run(200);
    EXPECT_THAT(server.receive(), HasSubstr("GET /a.png"));
    server.send(answer);
    server.hang_up();
    ASSERT_TRUE(eventually([&] { return run(1), saved.has_value(); }));
    EXPECT_EQ(saved, good);
    EXPECT_EQ(host.files.caches.read("images/a.png"),
              good ? std::optional<std::string>("body") : std::nullopt);
  }
}

TEST_F(Desktop, ASealedFileIsPrivateUnreadableAndRefusedWhenTamperedWith) {
  const desktop::SealedFiles secrets(host.data);
  secrets.write("key", "hunter2");
  EXPECT_EQ(secrets.read("key"), "hunter2");
  using std::filesystem::perms;
  // The comparison is exact: any right for the group or for others fails it.
  EXPECT_EQ(std::filesystem::status(host.data.locate("key.sealed")).permissions(),
            perms::owner_read | perms::owner_write);

  std::string sealed = *host.data.read("key.sealed");
  EXPECT_THAT(sealed, Not(HasSubstr("hunter2")));
  // One flipped bit in the last byte must make the read give nothing, not a slightly different
  // secret.
  sealed.back() ^= 1;
  host.data.write("key.sealed", sealed);
  EXPECT_FALSE(secrets.read("key"));
}

// Nothing waits for a keyring that is slow to answer. A secret that it is known to hold but does not give up
// is unreadable, not missing; a secret written meanwhile goes into a sealed file, the weaker form, and is
// read from there.
TEST_F(Desktop, AKeyringThatNeverAnswersGivesWayToASealedFile) {
  // It listens but never accepts or replies, so a client can connect to it and then waits in vain.
  const test::Loopback silent_bus;
  setenv("DBUS_SESSION_BUS_ADDRESS", ("tcp:host=127.0.0.1,port=" + std::to_string(silent_bus.port())).c_str(),
         1);
  using Kind = Secrets::Found::Kind;
  const desktop::Keyring::Patience short_patience{std::chrono::milliseconds(100),
                                                  std::chrono::milliseconds(300)};
  // Without the mark in the folder, silence counts as no secret; with it, as a secret that cannot
  // be read.
  for (const auto& [held_there, found] : {std::pair{false, Kind::none}, {true, Kind::unreadable}}) {
    SCOPED_TRACE(held_there);
    // An empty file of this name marks the secret as held by the keyring. It stays in the folder
    // for the write further down.
    if (held_there) host.data.write("key.in-keyring", "");
    desktop::Keyring keyring(host.data, short_patience);
    std::optional<Secrets::Found> answer;
    keyring.read("key", [&](const Secrets::Found& read) { answer = read; });
    // One poll straight after the request must return without an answer; the answer comes from a
    // later poll, once patience has run out.
    keyring.poll();
    EXPECT_FALSE(answer) << "the keyring has had no time to answer";
    EXPECT_TRUE(eventually([&] { return keyring.poll(), answer.has_value(); }));
    EXPECT_EQ(answer->kind, found);
  }

  {
    desktop::Keyring keyring(host.data, short_patience);
    EXPECT_EQ(test::write_secret(keyring, "key", "hunter2"), Secrets::Kept::weakly);
  }
  // The write leaves the old mark beside the sealed file, so the read below meets both and has to
  // take the secret from the sealed one.
  EXPECT_THAT(host.data.list(""), testing::ElementsAre("key.in-keyring", "key.sealed"));
  desktop::Keyring keyring(host.data, short_patience);
  EXPECT_EQ(test::read_secret(keyring, "key").secret, "hunter2");
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// A second client on a data folder in use would make a guest of its own and overwrite the first one's pair.
TEST_F(Desktop, ADataFolderServesOneClientAtATime) {
  {
    const desktop::FolderLock first(host.data);
    // Both locks are taken in one process, so they must exclude each other even there. A POSIX
    // record lock from fcntl would not.
    EXPECT_THAT([&] { desktop::FolderLock second(host.data); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("is in use by another Quorin")));
  }
  // The first lock went with its block, and the folder must be free again at once.
  EXPECT_NO_THROW(desktop::FolderLock again(host.data));
}

TEST_F(Desktop, TheMixerPlaysLoopsAndStreamsOrStaysSilent) {
  const std::string click = desktop::resource_folder() + "/sound/click/click_2.mp3";
  for (const bool has_device : {true, false}) {
    // SDL's "dummy" driver accepts sound and plays it to nobody; "none" names no driver, so no
    // device opens. The override priority beats an SDL_AUDIODRIVER in the environment, and the
    // hint has to be set before the audio is opened.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, has_device ? "dummy" : "none", SDL_HINT_OVERRIDE);
    desktop::SdlAudio audio;
    audio.play(audio.load(click, Audio::Loading::streamed), 1, -1);
    audio.play(audio.load(click, Audio::Loading::streamed), 2, -1);
    // Played once, where the two above loop for -1, so it has to end by itself. Without a device
    // it counts as not playing from the start, and none of these calls may throw.
    audio.play(audio.load(click, Audio::Loading::whole), 32, 1);
    EXPECT_TRUE(eventually([&] { return !audio.is_playing(32); }));
    audio.stop(2);
    EXPECT_EQ(audio.is_playing(1), has_device);
    EXPECT_FALSE(audio.is_playing(2));
  }
}

TEST_F(Desktop, ATuneStartedDuringASuspendWaitsForTheResume) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  desktop::SdlAudio audio;
  audio.set_paused(true);
  // SDL_mixer starts new music unpaused, whatever was paused before it, so the pause has to be
  // applied to this tune too.
  audio.play(audio.load(desktop::resource_folder() + "/sound/click/click_2.mp3", Audio::Loading::streamed), 1,
             -1);
  EXPECT_TRUE(Mix_PausedMusic());
  audio.set_paused(false);
  EXPECT_TRUE(audio.is_playing(1) && !Mix_PausedMusic());
}

// Each size of the window draws its texts at sizes of its own. What the sizes before it needed is let go, so
// memory stays bounded however many sizes pass.
TEST_F(Desktop, ManySizesOfTheWindowLeaveNothingBehind) {
  SDL_Window* window = host.renderer().window().sdl_window();
  const auto draw_at = [&](int width, int height) {
    SDL_SetWindowSize(window, width, height);
    runtime.stage.invalidate();
    frame();
    return host.renderer().usage();
  };
  // A masked picture needs layers to be drawn on, which are counted at the end.
  scene.add_image("flag.png", {0, 0, 40, 20})->set_mask("disc.png", {0, 0, 40, 20});
  for (const double size : {8, 11, 14, 20, 27, 33}) scene.add_text("Quorin, Кворин", size)->set_y(size * 2);
  const auto first = draw_at(200, 100);

  // The height is the tighter side at every step, so the scale grows by 0.05 a step, from 1.05 to
  // 3, and each text is wanted in 40 new sizes.
  for (int step = 1; step <= 40; ++step) {
    const auto usage = draw_at(200 + 11 * step, 100 + 5 * step);
    ASSERT_LE(usage.fonts, desktop::Fonts::most_open_faces) << "at step " << step;
  }
  // Back at the first size, the counts must match those of the first frame; anything kept from the
  // sizes between would add to them.
  const auto again = draw_at(200, 100);
  EXPECT_EQ(again.text_lines, first.text_lines);
  EXPECT_EQ(again.pictures, first.pictures);
  EXPECT_LE(host.renderer().target_sizes(), 4U) << "the masks' layers";
}

TEST_F(Desktop, AResizedWindowScalesThePictureAndTheFinger) {
  desktop::Window& window = host.renderer().window();
  // The stage of 200 by 100 is drawn at twice its size, 400 by 200, with a margin of 100 above and
  // below. The click at (100, 300) therefore lands at (100 / 2, (300 - 100) / 2), which is (50,
  // 100).
  SDL_SetWindowSize(window.sdl_window(), 400, 400);
  const SDL_Event click{
      .button = {
          .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 300}};
  const auto event = desktop::translate(click, window.to_window().inverse());
  EXPECT_EQ(std::get<FingerEvent>(event.value()).position, (Point{50, 100}));
}

// The system knows how quick and how close a double click is.
TEST(DesktopEvents, AClickOfATripleClickIsCountedAsTheSystemCountsIt) {
  for (const Uint8 clicks : {1, 2, 3}) {
    const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONUP,
                                     .button = SDL_BUTTON_LEFT,
                                     .state = SDL_RELEASED,
                                     .clicks = clicks,
                                     .x = 10,
                                     .y = 20}};
    // The count in SDL's event is passed on as it is, so a third click arrives as 3 and not as a
    // new single one.
    EXPECT_EQ(std::get<FingerEvent>(desktop::translate(click, {}).value()).clicks, clicks);
  }
}

}  // namespace
}  // namespace quorin::engine
