// Download mode: fetches the pictures that are missing or out of date into the caches folder, and shows how
// far it has got.
#pragma once

#include <deque>

#include "engine/host/files.h"
#include "screens/entry/picture_lists.h"
#include "ui/progress_bar.h"

namespace quorin::entry {

class Downloader : public ui::View {
 public:
  Downloader(Stage& stage, ui::Kit& kit, const std::string& device, Action on_end);

  // When all is done it removes itself and calls `on_end`; at once, if an earlier download was completed.
  void start();

 private:
  struct Picture {
    std::string key;
    int tries = 0;
  };

  void show_screen();
  void read_lists();
  void make_folders() const;
  void run_pass();
  bool needs_fetching(const std::string& key) const;
  void drop_if_withdrawn(const std::string& key);
  void fetch(const Picture& picture);
  void fetch_ended(Picture picture, bool saved);
  void advance_bar();
  void complete();
  void write_marker() const;
  void save_hash() const;
  void leave();

  const engine::Files& files_;
  const std::string base_address_;
  const Action on_end_;

  Versions hash_;      // Of what has been fetched.
  Versions hash_new_;  // Of what the service has.
  std::deque<Picture> waiting_;
  int listed_ = 0;
  int dealt_with_ = 0;
  int fetching_ = 0;
  bool hash_changed_ = false;
  bool gave_up_ = false;

  Handle<Text> status_;
  Handle<ui::ProgressBarClass> bar_;
};

// Deletes every fetched picture that `hash` does not list. Nothing calls it yet.
void delete_unlisted_pictures(const engine::Folder& caches, const Versions& hash);

}  // namespace quorin::entry
