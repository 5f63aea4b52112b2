// A folder of the assets, for recipes that list many pictures, pressed forms and translations.
#pragma once

#include <string>

#include "baker/family.h"

namespace quorin::art {

// What a picture says, in each language.
struct Words {
  const char* en;
  const char* ru;
};

// How a picture is drawn: a part of the family's own templates, or of the shared trim, and its parameters.
struct Look {
  Size size;
  std::string part;
  Params params;

  Look with(const char* name, Value value) const;
};

Look word_button(Size size, const char* colour);

// Names come without their ending. A picture with words goes into the subfolders "en" and "ru".
class Folder {
 public:
  Folder(Family& family, std::string path) : family_(family), path_(std::move(path)) {}

  void picture(const std::string& name, const Look& look) const;
  void picture(const std::string& name, const Look& look, Words words) const;

  void button(const std::string& name, const Look& look) const;
  void button(const std::string& name, const Look& look, Words words) const;
  void button(const std::string& name, const std::string& pressed_name, const Look& look, Words words) const;

 private:
  Family& family_;
  std::string path_;
};

}  // namespace quorin::art
