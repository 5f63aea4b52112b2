/*
 * Records recipes as jobs without drawing or encoding anything yet. Each job pairs a source text
 * with a function that later turns the job into the bytes of a file.
 */
#include "baker/family.h"

#include <stdexcept>

#include "baker/raster.h"

namespace quorin::art {
namespace {

std::string make_picture(const Job& job) {
  const Raster raster = Raster::of_svg(job.source, job.size);
  return job.path.ends_with(".png") ? raster.png() : raster.jpeg();
}

}  // namespace

void Family::picture(const std::string& path, Size size, std::string_view markup, const Params& params) try {
  if (!path.ends_with(".png") && !path.ends_with(".jpg")) throw std::runtime_error("neither PNG nor JPEG");
  // Templates are expanded now, so the source holds the final markup and a changed parameter or
  // template shows up as a changed source.
  jobs_.push_back({path, templates_.document(size, markup, params), make_picture, size});
} catch (const std::exception& error) {
  throw std::runtime_error(path + ": " + error.what());
}

void Family::picture_of(const std::string& path, Size size, std::string_view name, const Params& params) {
  picture(path, size, include(name, params));
}

void Family::sound(std::string path, std::string source, std::function<Pcm()> perform) {
  // The job is ignored here: `source` merely stands for the sound when changes are looked for, so
  // it must mention whatever `perform` depends on.
  auto make = [perform = std::move(perform)](const Job&) { return encode_mp3(perform()); };
  jobs_.push_back({std::move(path), std::move(source), std::move(make)});
}

void Family::file(std::string path, std::string bytes) {
  jobs_.push_back({std::move(path), std::move(bytes), [](const Job& job) { return job.source; }});
}

}  // namespace quorin::art
