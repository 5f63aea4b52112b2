// A family of assets: the list of jobs that its recipes write, and the sources they draw on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "baker/mp3.h"
#include "baker/size.h"
#include "baker/templates.h"

namespace quorin::art {

struct Job {
  std::string path;    // Within the assets folder.
  std::string source;  // Everything that the result depends on.
  std::function<std::string(const Job&)> make;
  Size size;  // Of a picture; empty for anything else.
};

class Family {
 public:
  Family(std::string name, Templates& templates) : name_(std::move(name)), templates_(templates) {}

  // A PNG or a JPEG, by the path's ending. `markup` is the inside of an SVG document, measured in pixels;
  // it is expanded as a template with `params` and with `w` and `h` set to the size.
  void picture(const std::string& path, Size size, std::string_view markup, const Params& params = {});

  // The same, where the markup is a whole template: "folder/file" or "folder/file#part".
  void picture_of(const std::string& path, Size size, std::string_view name, const Params& params = {});

  // An MP3. `perform` runs on any thread, and only when `source` differs from that of the last bake.
  void sound(std::string path, std::string source, std::function<Pcm()> perform);

  // A file installed as it is.
  void file(std::string path, std::string bytes);

  // The text of a table or a score, by its path within art/.
  const std::string& read(const std::string& path) { return templates_.read(path); }

  Templates& templates() { return templates_; }
  const std::string& name() const { return name_; }
  const std::vector<Job>& jobs() const { return jobs_; }

 private:
  std::string name_;
  Templates& templates_;
  std::vector<Job> jobs_;
};

}  // namespace quorin::art
