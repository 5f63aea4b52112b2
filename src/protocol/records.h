// The battle history and the ratings, both fetched page by page.
#pragma once

#include "protocol/message.h"

namespace quorin::protocol {

enum class RatingPeriod { day = 1, month = 2, year = 3 };

struct HistoryRecord {
  int user_id = 0;        // The opponent.
  std::string user_name;  // Not escaped.
  std::string timef;      // Ready to show.
  int winner = 0;         // A user id.

  void fields(Fields& f) {
    f("user_id", user_id);
    f("user_name", user_name);
    f("timef", timef);
    f.optional("winner", winner);
  }
};

struct RatingRecord {
  int user_id = 0;
  std::string login;  // Not escaped.
  int rating = 0;

  void fields(Fields& f) {
    f("user_id", user_id);
    f("login", login);
    f("rating", rating);
  }
};

}  // namespace quorin::protocol

namespace quorin::protocol::request {

struct HistoryRequest {
  static constexpr RequestName request{Area::history, "history_request"};
  int user_id = 0;
  int row_count = 0;  // Rows already shown.

  void fields(Fields& f) {
    f("user_id", user_id);
    f("row_count", row_count);
  }
};

struct RatingRequest {
  static constexpr RequestName request{Area::rating, "rating_request"};
  RatingPeriod case_type = RatingPeriod::day;
  int row_count = 0;  // Rows already shown.

  void fields(Fields& f) {
    f("case_type", case_type);
    f("row_count", row_count);
  }
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

struct HistoryResponse {
  static constexpr std::string_view reply = "history_response";
  std::vector<HistoryRecord> data;
  bool row_ends = false;  // No page follows.

  void fields(Fields& f) {
    f("data", data);
    f.optional("row_ends", row_ends);
  }
};

// The client ignores one that lacks `case_type` or `data`.
struct RatingResponse {
  static constexpr std::string_view reply = "rating_response";
  std::optional<RatingPeriod> case_type;
  std::optional<std::vector<RatingRecord>> data;
  bool row_ends = false;  // No page follows.

  void fields(Fields& f) {
    f("case_type", case_type);
    f("data", data);
    f.optional("row_ends", row_ends);
  }
};

}  // namespace quorin::protocol::reply
