/*
 * Brings the cached pictures in line with a list of versions, then hands control on. start() reads
 * the lists and begins a pass; run_pass takes pictures from the waiting queue, and fetch_ended
 * calls it again after a download, so the callbacks drive the work. A picture is dealt with once
 * it is found current, withdrawn, fetched or given up. Fetched versions are recorded in hash_,
 * which is saved at the end, and a marker file lets later starts skip the whole run.
 */
#include "screens/entry/downloader.h"

#include <fmt/core.h>

#include "core/console.h"

namespace quorin::entry {
namespace {

constexpr int most_at_once = 10;
// Counts the first attempt too: a picture is given up when its third one fails.
constexpr int most_tries = 3;
constexpr Millis fetch_delay = 100;
constexpr Millis completion_delay = 1000;
constexpr double bar_width = 0.25;  // Of the screen's.
constexpr Color panel_color{0, 0, 0, 170};

constexpr std::string_view marker = "images/foldersOK";

// The ends of the branches below "images".
constexpr std::string_view folder_tree[] = {"game/battle/bg/1",
                                            "game/battle/bg/2",
                                            "game/battle/bg/3",
                                            "game/battle/bg/4",
                                            "game/battle/bg/5",
                                            "game/battle/bg/6",
                                            "game/battle/cards/1",
                                            "game/battle/interface",
                                            "game/battle/magic",
                                            "game/battle/magic_effects",
                                            "game/battle/shots/1",
                                            "game/battle/units/1",
                                            "game/clan",
                                            "game/company",
                                            "game/crad_stats",
                                            "game/editor/buster",
                                            "game/editor/cards/1",
                                            "game/editor/decks",
                                            "game/editor/magic",
                                            "game/editor/zoom_buster",
                                            "game/editor/zoom_cards/1",
                                            "game/editor/zoom_magic",
                                            "game/editor/levels_images/1/1",
                                            "game/editor/levels_images/1/2",
                                            "game/settings",
                                            "game/tutorial"};
// These hold a folder for each language.
constexpr std::string_view translated_folders[] = {
    "game/shop", "game/header", "game/main", "game/message", "game/win_page", "menu", "menu/popup"};

// `folder` lies below "images", and is empty or ends with a slash.
void sweep(const engine::Folder& caches, const Versions& hash, const std::string& folder) {
  // Names that are not pictures are taken for folders. From "" the folder "menu" is entered as
  // "menu/", and a picture "a.png" in it is looked up as "menu/a.png", the form that the keys of
  // `hash` have.
  for (const std::string& name : caches.list("images/" + folder)) {
    const std::string key = folder + name;
    if (!is_picture(name)) sweep(caches, hash, key + "/");
    else if (!hash.contains(key)) caches.remove("images/" + key);
  }
}

}  // namespace

// With DEBUG on, the pictures come from the android folder whatever the device is. The address
// ends in a slash, because fetch() appends the key directly.
Downloader::Downloader(Stage& stage, ui::Kit& kit, const std::string& device, Action on_end)
    : View(stage, kit),
      files_(kit.runtime.host.files),
      base_address_(fmt::format("{}/adm/push/images/{}/", kit.config.image_host,
                                kit.config.DEBUG ? "android" : device)),
      on_end_(std::move(on_end)) {}

void Downloader::start() try {
  // The marker alone decides: neither the lists nor the screen are touched when it is there.
  if (files_.caches.exists(marker)) return leave();
  show_screen();
  read_lists();
  make_folders();
  run_pass();
} catch (...) {
  errors_.report("Downloader:start");
  leave();
}

void Downloader::show_screen() {
  ui::add_backdrop(kit_, *this, "image_download/menu_bg.png", kit_.metrics.screen, "Downloader:start");
  kit_.loading_layer.loading();

  // The panel and the bar lie above the loading layer's veil.
  auto front = kit_.scene().add_group();
  tie(front);
  const Rect strip{0, 0.94 * H, W, 0.06 * H};
  // Reaches from 0.82 H to 0.92 H, which leaves a gap of 0.02 H above the strip.
  const Rect panel{0.05 * W, strip.top() - 0.12 * H, 0.9 * W, 0.1 * H};
  front->add_rect(panel, panel_color, 12);
  status_ = front->add_text(kit_.languages("main_menu", "downloading"), 0.07 * H);
  status_->limit(0.96 * panel.width).move_to(panel.centre());

  front->add_rect(strip, panel_color);
  bar_ = front->add<ui::ProgressBarClass>(kit_);
  bar_->create(bar_width, "image_download");
  // The bar's own centre is subtracted so that its middle, not its origin, lands in the middle of
  // the strip. Its frame is therefore read after create().
  bar_->move_to(strip.centre() - bar_->frame.centre());
}

void Downloader::read_lists() {
  const auto resource = [this](const char* name) {
    files_.resources.require(name);
    // value() throws if the list cannot be read; start() catches that and leaves, so the game goes
    // on without the download.
    return files_.resources.read(name).value();
  };
  for (std::string& key : parse_pictures(resource("files"))) waiting_.push_back({std::move(key)});
  // Fixed before the pass begins, because the queue shrinks and grows again with the retries.
  listed_ = static_cast<int>(waiting_.size());
  hash_new_ = parse_versions(resource("hash_new"));
  if (!files_.documents.exists("hash")) files_.documents.write("hash", "");
  hash_ = parse_versions(files_.documents.read("hash").value_or(""));
}

void Downloader::make_folders() const {
  for (const auto folder : folder_tree) files_.caches.make_folder(fmt::format("images/{}", folder));
  for (const auto folder : translated_folders) {
    for (const char* language : {"en", "ru"})
      files_.caches.make_folder(fmt::format("images/{}/{}", folder, language));
  }
}

void Downloader::run_pass() try {
  // With 12 pictures to fetch, the first pass starts ten and leaves two waiting; a download that
  // ends frees a place for the next. Pictures that need no fetching take no place and are settled
  // within the loop.
  for (; fetching_ < most_at_once && !waiting_.empty(); waiting_.pop_front()) {
    const Picture& picture = waiting_.front();
    if (needs_fetching(picture.key)) {
      fetch(picture);
    } else {
      drop_if_withdrawn(picture.key);
      advance_bar();
    }
  }
  // A picture that is waiting or being fetched is not counted yet, so this is passed only when
  // nothing is left to do. An empty list passes at once, without advance_bar ever dividing by
  // zero.
  if (dealt_with_ < listed_) return;
  status_->set_text(kit_.languages("main_menu", "all_downloaded"));
  after(completion_delay, [this] { complete(); });
} catch (...) {
  errors_.report("Downloader:run_pass");
  leave();
}

bool Downloader::needs_fetching(const std::string& key) const {
  // A key that the service does not list is not fetched, whatever hash_ says. That is why
  // fetch_ended can rely on hash_new_.at() finding it.
  return hash_new_.contains(key) && (!hash_.contains(key) || is_older(hash_.at(key), hash_new_.at(key)));
}

void Downloader::drop_if_withdrawn(const std::string& key) {
  // The entry is erased only after the file's removal has succeeded, so that hash_ goes on naming
  // a picture that is still there.
  if (hash_new_.contains(key) || !hash_.contains(key) || !files_.caches.remove("images/" + key)) return;
  hash_.erase(key);
  hash_changed_ = true;
}

void Downloader::fetch(const Picture& picture) {
  // Counted before the delay, not when the download begins; otherwise the loop in run_pass would
  // see free places and start the whole queue.
  ++fetching_;
  status_->set_text(picture.key);
  // The picture is captured by value: the reference points to the head of the queue, which
  // run_pass pops as soon as this returns.
  after(fetch_delay, [this, picture] {
    try {
      kit_.runtime.download(lifetime(), {base_address_ + picture.key}, files_.caches, "images/" + picture.key,
                            [this, picture](bool saved) { fetch_ended(picture, saved); });
    } catch (...) {
      errors_.report("Downloader:fetch");
      // A download that could not even be started counts as a failed try, which also gives its
      // place back.
      fetch_ended(picture, false);
    }
  });
}

void Downloader::fetch_ended(Picture picture, bool saved) {
  --fetching_;
  if (saved) {
    hash_[picture.key] = hash_new_.at(picture.key);
    hash_changed_ = true;
    advance_bar();
  } else if (++picture.tries < most_tries) {
    // Goes to the head of the queue, so it is tried again before pictures that have not had a
    // turn.
    waiting_.push_front(std::move(picture));
  } else {
    core::print_r(kit_.runtime.host, "Cannot fetch " + picture.key);
    // The picture still counts as dealt with, or the run would never end; hash_ keeps its old
    // state, so it remains due.
    gave_up_ = true;
    advance_bar();
  }
  run_pass();
}

void Downloader::advance_bar() {
  // The count is raised first: of 40 pictures the first gives 1 / 40 = 0.025 and the last gives 1.
  // The cast keeps the division from being one of integers.
  bar_->change_value(static_cast<double>(++dealt_with_) / listed_);
}

// Without the marker, the next start asks again for what is still missing.
void Downloader::complete() {
  if (hash_changed_) save_hash();
  if (!gave_up_) write_marker();
  leave();
}

// A failure here is only printed. The next start then goes through the lists again and fetches
// what hash_ lacks.
void Downloader::write_marker() const try {
  files_.caches.write(marker, "");
  status_->set_text(kit_.languages("main_menu", "created_file"));
} catch (...) {
  core::print_r(kit_.runtime.host, engine::current_error());
}

void Downloader::save_hash() const try {
  files_.documents.write("hash", format_versions(hash_));
} catch (...) {
  errors_.report("Downloader:save_hash");
}

// The errors caught in start() and run_pass() end here as well as the normal finish, so `on_end_`
// is called even when the download fails.
void Downloader::leave() {
  kit_.loading_layer.hide_loading();
  remove();
  on_end_();
}

void delete_unlisted_pictures(const engine::Folder& caches, const Versions& hash) {
  sweep(caches, hash, "");
}

}  // namespace quorin::entry
