/*
 * Lets tests run the engine without a display: HeadlessHost draws with the real SDL renderer off
 * screen and gives the engine recording or in-memory sound, secrets, store, push and device. A
 * stage goes through `draw` to a surface, which ends up as a Frame of pixels or as a PNG file.
 * Requests to TestSecrets wait in a queue until `poll` runs them in order, while `read_secret` and
 * `write_secret` poll a store themselves until it answers. Temporary folders hold whatever a test
 * writes, and the functions at the end adjust the sanitizers for the whole process.
 */
#include "host/headless_host.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <thread>
#include <utility>

#include "engine/desktop/curl_http.h"
#include "engine/desktop/folders.h"
#include "engine/desktop/pixels.h"
#include "engine/desktop/sdl_renderer.h"
#include "engine/scene/stage.h"

namespace quorin::test {
namespace {

namespace desktop = engine::desktop;
namespace fs = std::filesystem;

// All that is kept of a sound is its path. `RecordingAudio::play` casts back to this type, so it
// may be given only sounds that `load` made.
struct NamedSound : engine::Sound {
  explicit NamedSound(std::string file) : file(std::move(file)) {}
  std::string file;
};

std::string make_temporary_folder() {
  // mkdtemp overwrites the six X's in place, so after the call `path` is the name of the folder
  // that was really made.
  std::string path = fs::temp_directory_path() / "quorin-test-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  return path;
}

// Links to every entry of `from`, in folders of their own where a missing one lies below.
void mirror(const fs::path& from, const fs::path& to, const std::vector<std::string>& missing) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    std::vector<std::string> below;
    bool lost = false;
    // With "a/b.png" missing, the entry "a" gets below = {"b.png"}: it becomes a real folder, and
    // the recursion links everything in it but b.png. The slash in the test keeps "a" from
    // matching "ab/c.png". An entry that is itself named is left out whole, whatever is named
    // below it.
    for (const std::string& path : missing) {
      lost = lost || path == name;
      if (path.starts_with(name + "/")) below.push_back(path.substr(name.size() + 1));
    }
    if (lost) continue;
    if (below.empty()) {
      fs::create_symlink(entry.path(), to / name);
      continue;
    }
    fs::create_directory(to / name);
    mirror(entry.path(), to / name, below);
  }
}

desktop::Surface draw(desktop::SdlRenderer& renderer, engine::Stage& stage) {
  return renderer.read_frame([&] { stage.root().draw({renderer, {}, engine::Color::white, stage.area()}); });
}

}  // namespace

std::shared_ptr<engine::Sound> RecordingAudio::load(const std::string& file, Loading) {
  // The file is not opened, so a path that does not exist loads as well.
  return std::make_shared<NamedSound>(file);
}

void RecordingAudio::play(const std::shared_ptr<engine::Sound>& sound, int channel, int loops) {
  // A channel whose volume was never set is noted at 0, since operator[] creates its entry.
  played.push_back({static_cast<NamedSound&>(*sound).file, channel, loops, volumes[channel]});
  // `loops` counts the repeats after the first pass: 0 ends 1000 ms from now and 2 ends 3000 ms
  // from now. A negative count gets the largest time, which the clock does not reach, so only
  // `stop` or another `play` ends it.
  ends_[channel] = loops < 0 ? std::numeric_limits<engine::Millis>::max()
                             : clock_.steady() + engine::Millis{1000} * (loops + 1);
}

int RecordingAudio::count(std::string_view file) const {
  return static_cast<int>(
      std::ranges::count_if(played, [&](const Play& play) { return play.file.ends_with(file); }));
}

void TestSecrets::read(const std::string& name, std::function<void(const Found&)> done) {
  // Name and callback are copied, because the call runs in a later `poll`. The lookup waits until
  // then too, so a read sees the writes queued before it and the mood of that moment.
  calls_.emplace_back([this, name, done = std::move(done)] {
    const auto stored = held.find(name);
    if (stored == held.end()) return done({Found::Kind::none, {}});
    // While silent, only what was written weakly can still be read. A name that is not held has
    // already been answered with `none`, in this mood as in the others.
    if (mood == Mood::silent && !weak_.contains(name)) return done({Found::Kind::unreadable, {}});
    done({Found::Kind::secret, stored->second});
  });
}

void TestSecrets::write(const std::string& name, const std::string& secret, std::function<void(Kept)> done) {
  calls_.emplace_back([this, name, secret, done = std::move(done)] {
    // The old value stays, so a later read still finds what was held before.
    if (mood == Mood::full) return done(Kept::not_at_all);
    held[name] = secret;
    // The mark follows the latest write: a secret rewritten while prompt loses it, and is
    // unreadable once the mood turns silent.
    if (mood == Mood::silent) weak_.insert(name);
    else weak_.erase(name);
    done(mood == Mood::silent ? Kept::weakly : Kept::safely);
  });
}

void TestSecrets::erase(const std::string& name) {
  calls_.emplace_back([this, name] {
    held.erase(name);
    weak_.erase(name);
  });
}

void TestSecrets::poll() {
  if (mood == Mood::slow) return;
  // The queue is emptied before the calls run. A callback that asks for something more adds to the
  // new queue, which the next `poll` serves, and does not disturb the loop over this one.
  for (const auto& call : std::exchange(calls_, {})) call();
}

namespace {

template <class Answer>
Answer wait_for_answer(engine::Secrets& secrets, const std::optional<Answer>& answer, engine::Millis limit) {
  // `answer` refers to the caller's optional, which the callback fills during `poll`. The limit
  // counts rounds of at least one millisecond's sleep, so the real wait can be somewhat longer.
  // With a limit of 0 nothing is polled.
  for (engine::Millis waited = 0; !answer && waited < limit; ++waited) {
    secrets.poll();
    if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!answer) throw std::runtime_error("the secrets did not answer");
  return *answer;
}

}  // namespace

engine::Secrets::Found read_secret(engine::Secrets& secrets, const std::string& name, engine::Millis limit) {
  std::optional<engine::Secrets::Found> found;
  secrets.read(name, [&](const engine::Secrets::Found& answer) { found = answer; });
  return wait_for_answer(secrets, found, limit);
}

engine::Secrets::Kept write_secret(engine::Secrets& secrets, const std::string& name,
                                   const std::string& secret, engine::Millis limit) {
  std::optional<engine::Secrets::Kept> kept;
  secrets.write(name, secret, [&](engine::Secrets::Kept answer) { kept = answer; });
  return wait_for_answer(secrets, kept, limit);
}

void TestStore::init(Kind, Listener new_listener) {
  listener = std::move(new_listener);
  ++times_initialised;
}

TemporaryFolder::TemporaryFolder() : Folder(make_temporary_folder()) {}

AssetsWithout::AssetsWithout(const std::vector<std::string>& missing,
                             const std::map<std::string, std::string>& added) {
  // Added paths count as missing too, so no link stands where they go and their folders are real
  // ones. For "main/play.png", `write` then makes a new file and does not follow a link into the
  // game's folder.
  std::vector<std::string> own = missing;
  for (const auto& [path, content] : added) own.push_back(path);
  mirror(desktop::resource_folder(), root(), own);
  for (const auto& [path, content] : added) {
    // `mirror` makes only folders that the game has, so an added path may need a new one.
    make_folder(fs::path(path).parent_path().string());
    write(path, content);
  }
}

std::string paint(int width, int height, const std::function<engine::Color(engine::Point)>& color_at) {
  const desktop::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  // The pixels are written in one run, without a look at the pitch: rows of four-byte pixels have
  // no padding between them. This needs engine::Color to be laid out as the four bytes of RGBA32.
  auto* pixel = static_cast<engine::Color*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) *pixel++ = color_at({x + 0.5, y + 0.5});
  }
  // A PNG file is never much larger than its pixels.
  std::string file(2 * static_cast<std::size_t>(surface->pitch) * height + 4096, '\0');
  // The stream writes straight into the string and cannot make it grow, hence the generous size: a
  // 10 by 10 picture gets 2 * 40 * 10 + 4096 = 4896 bytes.
  SDL_RWops* const out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  const bool saved = IMG_SavePNG_RW(surface.get(), out, 0) == 0;
  // The position after saving is the length of the PNG. It must be read before the stream is
  // closed, which is why the save is told, by its last argument, not to close it.
  const Sint64 length = SDL_RWtell(out);
  SDL_RWclose(out);
  if (!saved || length <= 0)
    throw std::runtime_error(std::string("cannot paint a picture: ") + SDL_GetError());
  file.resize(static_cast<std::size_t>(length));
  return file;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all does not throw for a file it cannot delete, as a destructor must
  // not. It removes links and not what they point to, so the game's files outlive an
  // AssetsWithout.
  std::error_code ignored;
  fs::remove_all(root(), ignored);
}

// `data` is declared before `files`, so the temporary folder exists by the time `files` is built
// from it.
HeadlessHost::HeadlessHost(engine::Clock& clock, engine::Network& network, engine::Size size,
                           const std::string& resources)
    : files{engine::Folder(resources.empty() ? desktop::resource_folder() : resources), data,
            engine::Folder(data.locate("caches"))},
      audio(clock),
      clock_(clock),
      network_(network),
      renderer_(
          std::make_unique<desktop::SdlRenderer>(desktop::WindowOptions{.size = size, .offscreen = true})),
      http_(std::make_unique<desktop::CurlHttp>()) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

// Defined here because the header only declares SdlRenderer, and unique_ptr needs the whole type
// to delete it.
HeadlessHost::~HeadlessHost() = default;

engine::Host HeadlessHost::host() {
  return {clock_, *renderer_, audio, network_, *http_, files, secrets, store, push, device};
}

Frame HeadlessHost::read_frame(engine::Stage& stage) {
  const desktop::Surface surface = draw(*renderer_, stage);
  Frame frame{surface->w};
  // Row by row, the order in which `Frame::at` computes its index, y * width + x.
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) frame.pixels.push_back(desktop::pixel_at(*surface, x, y));
  }
  return frame;
}

void HeadlessHost::save_screenshot(engine::Stage& stage, const std::string& name) {
  // Two steps up from the running program: /b/tests/run gives /b. The test binary must therefore
  // lie one folder below the build folder; the working directory does not matter.
  const engine::Folder build(fs::read_symlink("/proc/self/exe").parent_path().parent_path());
  build.make_folder("screenshots");
  const std::string file = build.locate("screenshots/" + name + ".png");
  if (IMG_SavePNG(draw(*renderer_, stage).get(), file.c_str()) != 0)
    throw std::runtime_error("cannot write " + file);
}

}  // namespace quorin::test

// The graphics driver is unloaded before the leak check runs, which then cannot tell its lasting allocations
// from leaks. Keeping it loaded makes them reachable again.
extern "C" int dlclose(void*) {
  // Zero reports success, so callers carry on as if the library were gone.
  return 0;
}

// LeakSanitizer asks for this text itself, one pattern a line, and passes over leaks whose call
// stack matches one.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
  // Keeps the list of matched suppressions out of the test output.
  return "print_suppressions=0";
}

// The sanitizer guesses the extent of the driver's thread-local storage, now and then wrongly, and its leak
// check then crashes on the guess. That storage is reachable without it.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
