#include "server/community/staff_lines.h"

#include <array>

namespace quorin::server {
namespace {

struct Line {
  std::string_view en;
  std::string_view ru;
};

constexpr Line support_line{"Thank you, your message is saved. This is an automatic answer.",
                            "Спасибо, ваше сообщение сохранено. Это автоматический ответ."};

constexpr auto bot_lines = std::to_array<Line>({
    {"Well fought! Shall we go again?", "Славный был бой! Повторим?"},
    {"I am only a bot, but I never forget a road.", "Я всего лишь бот, но дороги помню отлично."},
    {"A turret at a bend shoots for longer. You did not hear it from me.",
     "Башня на повороте стреляет дольше. Я вам этого не говорил."},
    {"Save your magic for a crowd.", "Берегите магию для толпы."},
    {"Enough talk. My warriors are getting cold.", "Довольно слов. Мои воины мёрзнут."},
});

std::string_view in_language_of(std::string_view heard, const Line& line) {
  constexpr std::string_view cyrillic_lead_bytes = "\xD0\xD1";
  return heard.find_first_of(cyrillic_lead_bytes) == heard.npos ? line.en : line.ru;
}

}  // namespace

std::string_view support_answer(std::string_view heard) {
  return in_language_of(heard, support_line);
}

std::string_view bot_answer(std::string_view heard, int turn) {
  return in_language_of(heard, bot_lines[static_cast<std::size_t>(turn) % bot_lines.size()]);
}

}  // namespace quorin::server
