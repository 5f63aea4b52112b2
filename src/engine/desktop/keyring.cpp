/*
 * Keeps secrets in the desktop's keyring through libsecret, with sealed files to fall back on.
 * Calls become jobs that one worker thread carries out in order, so a read sees the write queued
 * before it. Each job may leave an answer, which poll() runs on the thread that calls it. One
 * mutex guards the queue, the answers, the stop flag and the request under way. A marker file
 * records which secrets the keyring holds.
 */
#include "engine/desktop/keyring.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/desktop/sdl.h"
#include "engine/desktop/sealed_files.h"

namespace quorin::engine::desktop {
namespace {

// An empty file that says that the keyring holds the secret.
std::string marker_of(const std::string& name) {
  return name + ".in-keyring";
}

// Both attributes together identify an entry, so the same name in two data folders makes two
// entries.
const SecretSchema schema{
    "game.quorin.Secret",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Without one, asking for a keyring would start a bus of its own.
bool has_session_bus() {
  const char* runtime_folder = std::getenv("XDG_RUNTIME_DIR");
  return std::getenv("DBUS_SESSION_BUS_ADDRESS") || (runtime_folder && Folder(runtime_folder).exists("bus"));
}

}  // namespace

// Carries out the calls one after the other, and keeps their answers until the game's thread polls.
struct Keyring::Worker {
  using Job = std::function<std::function<void()>()>;  // Returns what is to run on the game's thread.

  Worker(const Folder& documents, Patience patience)
      : folder(documents), fallback(documents), patience(patience) {}

  // Cancelling under the mutex is what keeps the pointer valid: ask() clears it under the same
  // mutex before its cancellable is released. The join then waits for the jobs that are left,
  // whose requests to the keyring now fail at once.
  ~Worker() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
      if (asking) g_cancellable_cancel(asking);
    }
    wake.notify_one();
    thread.join();
  }

  void add(Job job) {
    {
      const std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
    }
    wake.notify_one();
  }

  void run() {
    for (std::unique_lock lock(mutex);;) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      // Reached with no jobs only when stopping, so the queue is emptied before the thread ends.
      if (jobs.empty()) return;
      const Job job = std::move(jobs.front());
      jobs.pop_front();
      // The mutex is free while a job runs, or the game's thread would be held up in add() and
      // poll() for as long as the keyring takes.
      lock.unlock();
      std::function<void()> answer = job();
      lock.lock();
      if (answer && !stopping) answered.push_back(std::move(answer));
    }
  }

  // Runs one of libsecret's waiting calls, and cancels it when it takes too long or the game ends; whether
  // it went well.
  bool ask(const std::string& name, const auto& call) {
    // Outlives the call below in every ordinary course, as does the error, because the future is
    // waited for before this returns.
    const Owned<GCancellable, g_object_unref> cancellable(g_cancellable_new());
    {
      const std::lock_guard lock(mutex);
      // Without a session bus, or once stopping, the keyring is not asked and the caller takes its
      // other path at once.
      if (stopping || !bus) return false;
      asking = cancellable.get();
    }
    GError* error = nullptr;
    auto answer = std::async(std::launch::async, [&] { call(cancellable.get(), &error); });
    // The marker picks the wait: by default 90 seconds for a secret known to be in the keyring, 2
    // seconds otherwise.
    if (answer.wait_for(in_keyring(name) ? patience.patiently : patience.promptly) ==
        std::future_status::timeout)
      g_cancellable_cancel(cancellable.get());
    // Needed after a cancellation too, since the call still writes through references to variables
    // here and in the caller.
    answer.get();
    {
      const std::lock_guard lock(mutex);
      asking = nullptr;
    }
    const bool answered = error == nullptr;
    g_clear_error(&error);
    return answered;
  }

  bool in_keyring(const std::string& name) const { return folder.exists(marker_of(name)); }

  Found read(const std::string& name) {
    // A sealed file exists only while it is newer than the keyring's entry.
    if (auto sealed = fallback.read(name)) return {Found::Kind::secret, std::move(*sealed)};
    Owned<gchar, secret_password_free> secret;
    const bool answered = ask(name, [&](GCancellable* cancellable, GError** error) {
      secret.reset(secret_password_lookup_sync(&schema, cancellable, error, "folder", folder.root().c_str(),
                                               "name", name.c_str(), nullptr));
    });
    if (secret) return {Found::Kind::secret, secret.get()};
    // Having no such entry is an answer and gives none. A keyring that fails gives none too,
    // unless the marker says that it holds the secret: then it is unreadable, which is not the
    // same as absent.
    return {answered || !in_keyring(name) ? Found::Kind::none : Found::Kind::unreadable, {}};
  }

  Kept write(const std::string& name, const std::string& secret) try {
    const std::string label = "Quorin " + name;
    gboolean stored = false;
    ask(name, [&](GCancellable* cancellable, GError** error) {
      stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                          cancellable, error, "folder", folder.root().c_str(), "name",
                                          name.c_str(), nullptr);
    });
    // An older marker may stay, because read() looks at the sealed file first.
    if (!stored) return fallback.write(name, secret), Kept::weakly;
    // A sealed file left here would hide the new secret from read().
    fallback.erase(name);
    folder.write(marker_of(name), "");
    return Kept::safely;
  } catch (const std::exception&) {
    return Kept::not_at_all;
  }

  void erase(const std::string& name) try {
    fallback.erase(name);
    ask(name, [&](GCancellable* cancellable, GError** error) {
      secret_password_clear_sync(&schema, cancellable, error, "folder", folder.root().c_str(), "name",
                                 name.c_str(), nullptr);
    });
    // Removed last, because ask() looks at the marker to decide how long to wait.
    folder.remove(marker_of(name));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // A log-out has nobody to tell on this thread; the next write replaces what is left.
  }

  const Folder folder;
  const SealedFiles fallback;
  const Patience patience;
  const bool bus = has_session_bus();

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  std::vector<std::function<void()>> answered;
  GCancellable* asking = nullptr;
  bool stopping = false;
  // Declared last, so that the other members are ready before the thread starts to use them.
  std::thread thread{[this] { run(); }};
};

Keyring::Keyring(const Folder& documents) : Keyring(documents, Patience{}) {}

Keyring::Keyring(const Folder& documents, Patience patience)
    : worker_(std::make_unique<Worker>(documents, patience)) {}

Keyring::~Keyring() = default;

void Keyring::read(const std::string& name, std::function<void(const Found&)> done) {
  // The raw pointer is good for as long as the job can run, since the worker joins its thread
  // before it is gone.
  worker_->add([worker = worker_.get(), name, done = std::move(done)]() -> std::function<void()> {
    // The capture does the slow read on the worker's thread; the body, which calls back, waits for
    // poll().
    return [done, found = worker->read(name)] { done(found); };
  });
}

void Keyring::write(const std::string& name, const std::string& secret, std::function<void(Kept)> done) {
  worker_->add([worker = worker_.get(), name, secret, done = std::move(done)]() -> std::function<void()> {
    return [done, kept = worker->write(name, secret)] { done(kept); };
  });
}

void Keyring::erase(const std::string& name) {
  worker_->add([worker = worker_.get(), name]() -> std::function<void()> {
    worker->erase(name);
    return {};
  });
}

void Keyring::poll() {
  std::vector<std::function<void()>> answers;
  {
    const std::lock_guard lock(worker_->mutex);
    // Taken out under the mutex but run without it, so that an answer may itself call read(),
    // write() or erase(), which lock it again.
    answers.swap(worker_->answered);
  }
  for (const auto& answer : answers) answer();
}

}  // namespace quorin::engine::desktop
