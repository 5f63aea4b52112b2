#include "engine/desktop/keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <future>

#include "engine/desktop/sdl.h"

namespace quorin::engine::desktop {
namespace {

constexpr std::chrono::seconds promptly{2};
// For a keyring that is known to hold the secret: its owner may have to unlock it first.
constexpr std::chrono::seconds patiently{90};

// An empty file that says that the keyring holds the secret.
std::string marker_of(const std::string& name) {
  return name + ".in-keyring";
}

const SecretSchema schema{
    "game.quorin.Secret",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Without one, asking for a keyring would start a bus of its own.
bool has_session_bus() {
  const char* runtime_folder = std::getenv("XDG_RUNTIME_DIR");
  return std::getenv("DBUS_SESSION_BUS_ADDRESS") || (runtime_folder && Folder(runtime_folder).exists("bus"));
}

// Runs one of libsecret's waiting calls, and cancels it when it takes too long; whether it went well.
bool ask(std::chrono::seconds patience, const auto& call) {
  const Owned<GCancellable, g_object_unref> cancellable(g_cancellable_new());
  GError* error = nullptr;
  auto answer = std::async(std::launch::async, [&] { call(cancellable.get(), &error); });
  if (answer.wait_for(patience) == std::future_status::timeout) g_cancellable_cancel(cancellable.get());
  answer.get();
  const bool answered = error == nullptr;
  g_clear_error(&error);
  return answered;
}

}  // namespace

Keyring::Keyring(const Folder& documents)
    : folder_(documents), fallback_(documents), answers_(has_session_bus()) {}

std::optional<std::string> Keyring::read(const std::string& name) {
  // A sealed file exists only while it is newer than the keyring's entry.
  if (auto sealed = fallback_.read(name)) return sealed;

  Owned<gchar, secret_password_free> secret;
  answers_ =
      answers_ && ask(patience(name), [&](GCancellable* cancellable, GError** error) {
        secret.reset(secret_password_lookup_sync(&schema, cancellable, error, "folder",
                                                 folder_.root().c_str(), "name", name.c_str(), nullptr));
      });
  return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void Keyring::write(const std::string& name, const std::string& secret) {
  const std::string label = "Quorin " + name;
  gboolean stored = false;
  answers_ = answers_ && ask(patience(name), [&](GCancellable* cancellable, GError** error) {
               stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                   secret.c_str(), cancellable, error, "folder",
                                                   folder_.root().c_str(), "name", name.c_str(), nullptr);
             });
  if (!stored) return fallback_.write(name, secret);
  fallback_.erase(name);
  folder_.write(marker_of(name), "");
}

void Keyring::erase(const std::string& name) {
  fallback_.erase(name);
  answers_ = answers_ && ask(patience(name), [&](GCancellable* cancellable, GError** error) {
               secret_password_clear_sync(&schema, cancellable, error, "folder", folder_.root().c_str(),
                                          "name", name.c_str(), nullptr);
             });
  folder_.remove(marker_of(name));
}

std::chrono::seconds Keyring::patience(const std::string& name) const {
  return folder_.exists(marker_of(name)) ? patiently : promptly;
}

}  // namespace quorin::engine::desktop
