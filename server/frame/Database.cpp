#include "server/frame/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

namespace qen::server {
namespace {

constexpr int BusyTimeoutMs = 2000;
constexpr int AnswersKept = 100;
/// Well above the area numbers, since both name the owner of a state.
constexpr int FirstHeroKey = 10001;

// With a write-ahead log a commit survives a kill without waiting for the disk.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS account (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, token_digest TEXT NOT NULL,
        last_area INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS session (
        digest TEXT PRIMARY KEY, account INTEGER NOT NULL, area INTEGER NOT NULL DEFAULT 0,
        replaced INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS hero (
        key INTEGER PRIMARY KEY, area INTEGER NOT NULL, account INTEGER NOT NULL,
        nickname TEXT NOT NULL COLLATE NOCASE, UNIQUE (area, nickname));
    CREATE TABLE IF NOT EXISTS state (
        owner INTEGER NOT NULL, name TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (owner, name));
    CREATE TABLE IF NOT EXISTS answer (
        id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, account INTEGER NOT NULL,
        changed_state INTEGER NOT NULL, reply TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS answer_by_account ON answer (account, changed_state);
    COMMIT;
)";

template <typename... Values>
SQLite::Statement query(SQLite::Database& sqlite, const char* sql, const Values&... values)
{
    SQLite::Statement statement(sqlite, sql);
    SQLite::bind(statement, values...);
    return statement;
}

std::optional<std::string> firstText(SQLite::Statement statement)
{
    return statement.executeStep() ? std::optional(statement.getColumn(0).getString()) : std::nullopt;
}

} // namespace

Database::Database(const std::string& path)
    : m_sqlite(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs))
{
    m_sqlite->exec(Schema);
}

Database::~Database() = default;

void Database::transact(const std::function<void()>& work)
{
    SQLite::Transaction transaction(*m_sqlite, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

std::optional<Account> Database::findAccount(const std::string& name)
{
    auto row = query(*m_sqlite, "SELECT id, token_digest FROM account WHERE name = ?", name);
    if (!row.executeStep())
        return std::nullopt;
    return Account{row.getColumn(0).getInt(), row.getColumn(1).getString()};
}

Account Database::addAccount(const std::string& name, const std::string& tokenDigest)
{
    query(*m_sqlite, "INSERT INTO account (name, token_digest) VALUES (?, ?)", name, tokenDigest).exec();
    return {static_cast<int>(m_sqlite->getLastInsertRowid()), tokenDigest};
}

int Database::lastAreaOf(int account)
{
    auto row = query(*m_sqlite, "SELECT last_area FROM account WHERE id = ?", account);
    return row.executeStep() ? row.getColumn(0).getInt() : 0;
}

void Database::openSession(const std::string& digest, int account)
{
    query(*m_sqlite, "DELETE FROM session WHERE account = ? AND replaced", account).exec();
    query(*m_sqlite, "UPDATE session SET replaced = 1 WHERE account = ?", account).exec();
    query(*m_sqlite, "INSERT INTO session (digest, account) VALUES (?, ?)", digest, account).exec();
}

std::optional<Session> Database::findSession(const std::string& digest)
{
    auto row = query(*m_sqlite, "SELECT account, area, replaced FROM session WHERE digest = ?", digest);
    if (!row.executeStep())
        return std::nullopt;
    return Session{row.getColumn(0).getInt(), row.getColumn(1).getInt(), row.getColumn(2).getInt() != 0};
}

void Database::enterArea(int account, int area)
{
    query(*m_sqlite, "UPDATE session SET area = ? WHERE account = ?", area, account).exec();
    query(*m_sqlite, "UPDATE account SET last_area = ? WHERE id = ?", area, account).exec();
}

std::vector<HeroRow> Database::heroesOf(int area)
{
    std::vector<HeroRow> heroes;
    auto rows = query(*m_sqlite, "SELECT key, account FROM hero WHERE area = ? ORDER BY key", area);
    while (rows.executeStep())
        heroes.push_back({rows.getColumn(0).getInt(), rows.getColumn(1).getInt()});
    return heroes;
}

bool Database::isNicknameTaken(int area, const std::string& nickname)
{
    return query(*m_sqlite, "SELECT 1 FROM hero WHERE area = ? AND nickname = ?", area, nickname).executeStep();
}

HeroRow Database::addHero(int area, int account, const std::string& nickname)
{
    constexpr const char* Sql = "INSERT INTO hero VALUES ((SELECT ifnull(max(key) + 1, ?) FROM hero), ?, ?, ?)";
    query(*m_sqlite, Sql, FirstHeroKey, area, account, nickname).exec();
    return {static_cast<int>(m_sqlite->getLastInsertRowid()), account};
}

std::optional<std::string> Database::loadState(int owner, const std::string& name)
{
    return firstText(query(*m_sqlite, "SELECT json FROM state WHERE owner = ? AND name = ?", owner, name));
}

void Database::saveState(int owner, const std::string& name, const std::string& json)
{
    query(*m_sqlite, "INSERT OR REPLACE INTO state VALUES (?, ?, ?)", owner, name, json).exec();
}

std::optional<std::string> Database::findAnswer(const std::string& digest)
{
    return firstText(query(*m_sqlite, "SELECT reply FROM answer WHERE digest = ?", digest));
}

void Database::keepAnswer(const std::string& digest, int account, bool changedState, const std::string& reply)
{
    const int kind = changedState ? 1 : 0;
    query(*m_sqlite, "INSERT INTO answer VALUES (NULL, ?, ?, ?, ?)", digest, account, kind, reply).exec();
    constexpr const char* Forget = "DELETE FROM answer WHERE id IN (SELECT id FROM answer WHERE account = ? AND "
                                   "changed_state = ? ORDER BY id DESC LIMIT -1 OFFSET ?)";
    query(*m_sqlite, Forget, account, kind, AnswersKept).exec();
}

} // namespace qen::server
