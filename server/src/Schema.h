// The statements both stores run, written once per SQL dialect: the players table with one row
// per game and device, and the three indexes the ranked lists are read from.
#pragma once

namespace trundelo::server::schema {

// Ranking: best score first; on equal scores the player who reached it first; then the device
// identifier, so that the order is total and every page of a list is stable. The race board ranks
// by race score, then by best score the same way.
#define TRUNDELO_ORDER_WORLD "score DESC, score_at ASC, id_user ASC"
#define TRUNDELO_ORDER_RACE "race_score DESC, score DESC, score_at ASC, id_user ASC"

inline constexpr const char* kCreateVersionTable =
    "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)";

// Version 1. Scores and counters are 64-bit integers; times are epoch milliseconds.
inline constexpr const char* kCreateVersion1[] = {
    "CREATE TABLE players ("
    " game TEXT NOT NULL,"
    " id_user TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " avatar TEXT NOT NULL,"
    " country TEXT NOT NULL,"
    " score BIGINT NOT NULL,"
    " score_at BIGINT NOT NULL,"
    " wins BIGINT NOT NULL,"
    " losses BIGINT NOT NULL,"
    " fails BIGINT NOT NULL,"
    " race_score BIGINT NOT NULL,"
    " created_at BIGINT NOT NULL,"
    " updated_at BIGINT NOT NULL,"
    " PRIMARY KEY (game, id_user))",
    "CREATE INDEX players_world ON players (game, " TRUNDELO_ORDER_WORLD ")",
    "CREATE INDEX players_country ON players (game, country, " TRUNDELO_ORDER_WORLD ")",
    "CREATE INDEX players_race ON players (game, " TRUNDELO_ORDER_RACE ")",
};

// The ranked lists and the page's country counts; parameters: game, limit, country.
#define TRUNDELO_SELECT_ROW "SELECT id_user, name, avatar, country, "
#define TRUNDELO_TOP_WORLD(P1, P2) \
  TRUNDELO_SELECT_ROW "score, score FROM players WHERE game = " P1 " ORDER BY " TRUNDELO_ORDER_WORLD " LIMIT " P2
#define TRUNDELO_TOP_COUNTRY(P1, P2, P3)                                                                     \
  TRUNDELO_SELECT_ROW "score, score FROM players WHERE game = " P1 " AND country = " P3 " ORDER BY " \
  TRUNDELO_ORDER_WORLD " LIMIT " P2
#define TRUNDELO_TOP_RACE(P1, P2) \
  TRUNDELO_SELECT_ROW "race_score, score FROM players WHERE game = " P1 " ORDER BY " TRUNDELO_ORDER_RACE " LIMIT " P2
#define TRUNDELO_COUNTRIES(P1)                                                                           \
  "SELECT country, count(*) FROM players WHERE game = " P1 " AND country <> 'Null' GROUP BY country" \
  " ORDER BY count(*) DESC, country LIMIT 300"

// The post: a new row, or the stored one with the higher of the two scores, the new name,
// avatar and country, and the race counters added (saturating at the cap, so never overflowing).
// A post that changes nothing (the game posts its best again after most runs) writes nothing: the
// row and its three index entries stay as they are, and updated_at keeps the last change.
// Parameters: game, id, name, avatar, country, score, now, wins, losses, fails.
#define TRUNDELO_UPSERT(P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, MAX, MIN, CAP)                              \
  "INSERT INTO players (game, id_user, name, avatar, country, score, score_at, wins, losses, fails,"        \
  " race_score, created_at, updated_at) VALUES (" P1 ", " P2 ", " P3 ", " P4 ", " P5 ", " P6 ", " P7 ", " P8 \
  ", " P9 ", " P10 ", 3 * " P8 " + " P9 ", " P7 ", " P7 ")"                                                    \
  " ON CONFLICT (game, id_user) DO UPDATE SET"                                                                \
  " name = excluded.name, avatar = excluded.avatar, country = excluded.country,"                            \
  " score_at = CASE WHEN excluded.score > players.score THEN excluded.score_at ELSE players.score_at END,"   \
  " score = " MAX "(players.score, excluded.score),"                                                        \
  " wins = " MIN "(players.wins + excluded.wins, " CAP "),"                                                   \
  " losses = " MIN "(players.losses + excluded.losses, " CAP "),"                                             \
  " fails = " MIN "(players.fails + excluded.fails, " CAP "),"                                                \
  " race_score = 3 * " MIN "(players.wins + excluded.wins, " CAP ") + " MIN                                   \
  "(players.losses + excluded.losses, " CAP "),"                                                            \
  " updated_at = excluded.updated_at"                                                                       \
  " WHERE excluded.score > players.score OR excluded.name <> players.name"                                  \
  " OR excluded.avatar <> players.avatar OR excluded.country <> players.country"                            \
  " OR excluded.wins > 0 OR excluded.losses > 0 OR excluded.fails > 0"

#define TRUNDELO_CAP_TEXT "1000000000000000"

}  // namespace trundelo::server::schema
