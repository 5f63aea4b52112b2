// The community's tables. Names and texts are kept unescaped, moments as seconds since the epoch.
#pragma once

namespace quorin::server {

inline constexpr const char* community_schema = R"(
  CREATE TABLE IF NOT EXISTS chat_lines (
    id INTEGER PRIMARY KEY, author INTEGER NOT NULL, text TEXT NOT NULL, moment INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS chat_lines_by_author ON chat_lines (author);

  -- A private message is kept twice: once in each party's conversation.
  CREATE TABLE IF NOT EXISTS private_messages (
    id INTEGER PRIMARY KEY, owner INTEGER NOT NULL, partner INTEGER NOT NULL, sender INTEGER NOT NULL,
    text TEXT NOT NULL, moment INTEGER NOT NULL, unread INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS conversations ON private_messages (owner, partner);

  -- The bot fights under many names; each player knows it by one.
  CREATE TABLE IF NOT EXISTS bot_names (player INTEGER PRIMARY KEY, name TEXT NOT NULL);

  CREATE TABLE IF NOT EXISTS friends (player INTEGER NOT NULL, friend INTEGER NOT NULL, UNIQUE (player, friend));
  CREATE TABLE IF NOT EXISTS hidden_profiles (player INTEGER PRIMARY KEY);

  -- A battle as one of its players saw it. `points` is what it did to his rating.
  CREATE TABLE IF NOT EXISTS battle_records (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, opponent INTEGER NOT NULL, opponent_name TEXT NOT NULL,
    won INTEGER NOT NULL, points INTEGER NOT NULL, seconds INTEGER NOT NULL, campaign_level INTEGER NOT NULL,
    moment INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS battle_records_by_player ON battle_records (player);

  CREATE TABLE IF NOT EXISTS earned_achievements (
    player INTEGER NOT NULL, achievement INTEGER NOT NULL, moment INTEGER NOT NULL,
    PRIMARY KEY (player, achievement));

  CREATE TABLE IF NOT EXISTS clans (
    id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, folded_name TEXT NOT NULL UNIQUE,
    logo INTEGER NOT NULL, leader INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS clan_members (player INTEGER NOT NULL UNIQUE, clan INTEGER NOT NULL);
)";

}  // namespace quorin::server
