#include "server/community/text.h"

#include <utf8.h>

namespace quorin::server {
namespace {

std::u32string decode(std::string_view text) {
  return utf8::utf8to32(utf8::replace_invalid(text));
}

bool breaks_the_line(char32_t letter) {
  return (letter >= U'\n' && letter <= U'\r') || letter == U'\x85' || letter == U'\u2028' ||
         letter == U'\u2029';
}

std::string trimmed(std::u32string letters, int max_length) {
  letters.erase(0, letters.find_first_not_of(U' '));
  letters = letters.substr(0, static_cast<std::size_t>(max_length));
  letters.erase(letters.find_last_not_of(U' ') + 1);
  return utf8::utf32to8(letters);
}

}  // namespace

std::string tidy(std::string_view text, int max_length) {
  std::u32string letters = decode(text);
  for (char32_t& letter : letters)
    if (letter < U' ' || letter == U'\x7f') letter = U' ';
  return trimmed(std::move(letters), max_length);
}

std::string one_line(std::string_view text, int max_length) {
  std::u32string letters = decode(text);
  for (char32_t& letter : letters)
    if (breaks_the_line(letter)) letter = U' ';
  return trimmed(std::move(letters), max_length);
}

std::string fold_case(std::string_view text) {
  std::u32string letters = decode(text);
  for (char32_t& letter : letters) {
    if (letter >= U'A' && letter <= U'Z') letter += U'a' - U'A';
    else if (letter >= U'А' && letter <= U'Я') letter += U'а' - U'А';
    else if (letter == U'Ё') letter = U'ё';
  }
  return utf8::utf32to8(letters);
}

}  // namespace quorin::server
