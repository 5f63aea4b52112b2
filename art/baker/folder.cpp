/*
 * Expands one line of a recipe into several pictures. Words double a picture into English and
 * Russian, a button doubles it into plain and pressed, and all of these end in the first `picture`
 * overload, which adds a single PNG job.
 */
#include "baker/folder.h"

namespace quorin::art {

// Works on a copy, so one look can serve many pictures; a parameter of the same name is replaced.
Look Look::with(const char* name, Value value) const {
  Look changed = *this;
  changed.params[name] = std::move(value);
  return changed;
}

Look word_button(Size size, const char* colour) {
  return {size, "trim#word_button", {{"colour", colour}}};
}

void Folder::picture(const std::string& name, const Look& look) const {
  // "trim#word_button" becomes "shared/trim#word_button", while another part is sought in the
  // folder named after the family.
  const std::string home = look.part.starts_with("trim#") ? "shared" : family_.name();
  family_.picture_of(path_ + "/" + name + ".png", look.size, home + "/" + look.part, look.params);
}

void Folder::picture(const std::string& name, const Look& look, Words words) const {
  picture("en/" + name, look.with("text", words.en));
  picture("ru/" + name, look.with("text", words.ru));
}

void Folder::button(const std::string& name, const Look& look) const {
  picture(name, look);
  picture(name + "_pressed", look.with("pressed", 1));
}

void Folder::button(const std::string& name, const Look& look, Words words) const {
  button(name, name + "_pressed", look, words);
}

void Folder::button(const std::string& name, const std::string& pressed_name, const Look& look,
                    Words words) const {
  picture(name, look, words);
  picture(pressed_name, look.with("pressed", 1), words);
}

}  // namespace quorin::art
