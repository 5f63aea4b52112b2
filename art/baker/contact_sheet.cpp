/*
 * Draws a family's baked pictures onto numbered JPEG pages, 48 to a page. Jobs with a size are cut
 * into page-sized runs, each run becomes one SVG document of images and captions, and that
 * document is rasterised. The images are linked by their paths within the assets folder, so baking
 * has to come before this step.
 */
#include "baker/contact_sheet.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "baker/files.h"
#include "baker/raster.h"

namespace quorin::art {
namespace {

constexpr int columns = 8;
constexpr int rows = 6;
constexpr std::size_t per_page = std::size_t{columns} * rows;
constexpr Size cell{240, 190};
constexpr Size largest{228, 162};
constexpr Size page_size{cell.width * columns, cell.height* rows};
constexpr std::size_t caption_length = 40;

// Clamping never enlarges a small picture, and SVG's default fitting keeps the proportions of a
// large one: 456 by 162 gets a 228 by 162 box and is drawn 228 by 81 in its middle. Place 10 lands
// in column 2, row 1, so `middle` is 600 and `top` is 190.
std::string thumbnail(const Job& job, int place) {
  const int width = std::min(job.size.width, largest.width);
  const int height = std::min(job.size.height, largest.height);
  const int middle = place % columns * cell.width + cell.width / 2;
  const int top = place / columns * cell.height;
  return fmt::format(
      R"(<image href="{}" x="{}" y="{}" width="{}" height="{}"/><text x="{}" y="{}">{}</text>)", job.path,
      middle - width / 2, top + 4 + (largest.height - height) / 2, width, height, middle,
      top + cell.height - 8, job.path.substr(job.path.size() - std::min(job.path.size(), caption_length)));
}

std::string page(std::span<const Job* const> jobs) {
  std::string thumbnails;
  for (int place = 0; const Job* job : jobs) thumbnails += thumbnail(*job, place++);
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="PT Sans" font-size="12" )"
      R"(text-anchor="middle" fill="white"><rect width="100%" height="100%" fill="#566072"/>{}</svg>)",
      page_size.width, page_size.height, thumbnails);
}

}  // namespace

void draw_contact_sheets(const Family& family, const Folders& folders) {
  std::vector<const Job*> pictures;
  for (const Job& job : family.jobs()) {
    if (job.size.width > 0) pictures.push_back(&job);
  }

  int number = 0;
  // Each call advances the number, so the removal loop at the end starts just past the last page
  // written and deletes leftovers of a longer earlier run until a number has no file.
  const auto next_file = [&] { return fmt::format("{}/{}-{}.jpg", folders.work, family.name(), ++number); };
  for (std::span rest(pictures); !rest.empty();) {
    const auto shown = rest.first(std::min(per_page, rest.size()));
    write_file(next_file(), Raster::of_svg(page(shown), page_size, folders.assets).jpeg());
    rest = rest.subspan(shown.size());
  }
  while (std::filesystem::remove(next_file())) continue;
}

}  // namespace quorin::art
