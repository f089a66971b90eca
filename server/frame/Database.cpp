/*
 * Stores accounts, sessions, heroes, states and answers in one SQLite file and recovers that file
 * from a copy when it is damaged. prepare() has to run before the constructor, which would
 * otherwise create empty tables in a blank file and hide the loss. After that, callers group their
 * reads and writes with transact(), while keepCopy() runs between transactions and renews the copy
 * that prepare() falls back on. Every statement goes through query(), and its failures surface as
 * exceptions.
 */
#include "server/frame/Database.h"

#include "engine/io/Files.h"
#include "engine/io/KillPoints.h"
#include "engine/io/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace qen::server {
namespace {

namespace fs = std::filesystem;

constexpr int BusyTimeoutMs = 2000;
// Counts per account and per kind of answer, so an account holds at most 200: 100 that changed the
// game and 100 that did not.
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

// Binds the values to the question marks in order. Text from players thus stays data, whatever
// quotes it contains.
template <typename... Values>
SQLite::Statement query(SQLite::Database& sqlite, const char* sql, const Values&... values)
{
    SQLite::Statement statement(sqlite, sql);
    SQLite::bind(statement, values...);
    return statement;
}

// Takes the statement by value, so it is finalized on return and holds no read open. No row gives
// nullopt, which differs from an empty text.
std::optional<std::string> firstText(SQLite::Statement statement)
{
    return statement.executeStep() ? std::optional(statement.getColumn(0).getString()) : std::nullopt;
}

/// The files that SQLite keeps beside a database in write-ahead mode belong to it.
constexpr std::array CompanionEndings{"", "-wal", "-shm"};

// Blank and Damaged are kept apart because only a blank database without a copy may be started
// anew.
enum class Health { Sound, Blank, Damaged, NoRoom };

/// Sound, or Blank when it has none of the game's tables (made by nobody yet, or emptied).
Health examine(const std::string& path, int openMode)
{
    std::error_code error;
    if (!fs::exists(path, error))
        return Health::Blank;
    try {
        SQLite::Database sqlite(path, openMode, BusyTimeoutMs);
        if (sqlite.execAndGet("PRAGMA quick_check").getString() != "ok")
            return Health::Damaged;
        // One table can speak for all, since the schema creates them in a single transaction.
        return sqlite.tableExists("account") ? Health::Sound : Health::Blank;
    } catch (const SQLite::Exception& failure) {
        // Must be asked before the failure counts as damage, or a full disk would get an intact
        // database put aside.
        if (Database::isDiskFull(failure))
            return Health::NoRoom;
        // Another program that holds the database for a long time has not damaged it.
        if (failure.getErrorCode() == SQLITE_BUSY || failure.getErrorCode() == SQLITE_LOCKED)
            throw;
        return Health::Damaged;
    }
}

/// Renames a database and its companions; false when one that is there stays.
bool moveDatabase(const std::string& from, const std::string& to)
{
    // A log left behind would lie beside the restored file under the name SQLite expects, and be
    // taken for its own. All three files therefore move together.
    bool moved = true;
    for (const char* ending : CompanionEndings) {
        std::error_code error;
        const std::string source = from + ending;
        // symlink_status() does not follow links, so a link whose target is gone is still moved.
        if (fs::symlink_status(source, error).type() == fs::file_type::not_found)
            continue;
        fs::remove_all(to + ending, error);
        fs::rename(source, to + ending, error);
        // The rename overwrites the error of the removal before it, so only a failed rename
        // counts.
        moved = moved && !error;
    }
    return moved;
}

/// Copies the file whole to a draft and renames it, so that a kill leaves the copy or nothing at `to`.
void restoreFrom(const std::string& copy, const std::string& to)
{
    const auto content = Files::read(copy);
    if (!content)
        throw StoreFailure(StoreFailure::Kind::Damaged, "the copy " + copy + " cannot be read");
    if (!Files::write(to, *content))
        throw StoreFailure(Files::lastWriteFailure() == Files::WriteFailure::DiskFull ? StoreFailure::Kind::DiskFull
                                                                                      : StoreFailure::Kind::Damaged,
                           "the copy cannot be put in place of " + to);
}

int onCommit(void*)
{
    // Returning anything but 0 from a commit hook would turn the commit into a rollback.
    KillPoints::reach("commit");
    return 0;
}

int onProgress(void*)
{
    // Here too 0 means go on; another value would interrupt the statement.
    KillPoints::reach("copy");
    return 0;
}

} // namespace

Database::Database(const std::string& path)
    : m_path(path),
      m_sqlite(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs))
{
    std::error_code error;
    // Limits the file to its owner. A failure is ignored, so file systems without such permissions
    // still work.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
    m_sqlite->exec(Schema);
    // Set after the schema has run, so that its own commit does not count as a kill point.
    sqlite3_commit_hook(m_sqlite->getHandle(), onCommit, nullptr);
}

Keeping Database::prepare(const std::string& path)
{
    const std::string copy = path + CopyEnding;
    const Health health = examine(path, SQLite::OPEN_READWRITE);
    if (health == Health::NoRoom)
        throw StoreFailure(StoreFailure::Kind::DiskFull, "there is no room to open " + path);
    // A sound database is taken as it is, without a look at the copy.
    if (health == Health::Sound)
        return Keeping::Sound;

    std::error_code error;
    const bool hasCopy = fs::exists(copy, error);
    // The copy is opened for reading only, so that examining it cannot alter the last thing there
    // is to restore from.
    const Health copyHealth = hasCopy ? examine(copy, SQLite::OPEN_READONLY) : Health::Blank;
    // An empty database counts as new only if there is no copy at all. If a copy exists but is
    // itself unsound, the start fails instead of quietly beginning afresh.
    if (health == Health::Blank && !hasCopy)
        return Keeping::Fresh;
    if (copyHealth != Health::Sound)
        throw StoreFailure(StoreFailure::Kind::Damaged, fmt::format("{} is {}, and so is its copy", path,
                                                                    health == Health::Blank ? "empty" : "damaged"));

    // The damaged one stays beside it, for whoever would rescue what came after the copy.
    if (!moveDatabase(path, path + DamagedEnding))
        throw StoreFailure(StoreFailure::Kind::Damaged, path + " is damaged and cannot be put aside");
    restoreFrom(copy, path);
    return Keeping::Restored;
}

bool Database::keepCopy()
{
    constexpr int StepsBetweenChecks = 1000;
    const std::string copy = m_path + CopyEnding;
    const std::string draft = copy + ".new";
    std::error_code error;
    // VACUUM INTO refuses a target that already has content, such as a draft left by a kill.
    fs::remove(draft, error);
    try {
        sqlite3_progress_handler(m_sqlite->getHandle(), StepsBetweenChecks, onProgress, nullptr);
        query(*m_sqlite, "VACUUM INTO ?", draft).exec();
        // Removed at once, so that later statements on this connection do not reach the copy's
        // kill point; the catch block does the same for a failed copy.
        sqlite3_progress_handler(m_sqlite->getHandle(), 0, nullptr, nullptr);
        {
            // A copy of its own, which needs no companions, and one that can be trusted.
            SQLite::Database written(draft, SQLite::OPEN_READWRITE);
            written.exec("PRAGMA journal_mode = DELETE");
            if (written.execAndGet("PRAGMA quick_check").getString() != "ok")
                throw std::runtime_error("the copy came out damaged");
        }
        // The draft must be on the disk before the rename, or a power cut could leave the final
        // name on incomplete content. The result is held until the descriptor is closed, so that a
        // failure does not leak it.
        const int file = ::open(draft.c_str(), O_RDONLY | O_CLOEXEC);
        const bool synced = file >= 0 && ::fsync(file) == 0;
        if (file >= 0)
            ::close(file);
        KillPoints::reach("rename:" + fs::path(copy).filename().string());
        if (!synced)
            throw std::runtime_error("the copy could not be put on the disk");
        fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
        // The rename replaces the old copy in one step, so there is a whole copy under that name
        // at any moment.
        fs::rename(draft, copy);
        return true;
    } catch (const std::exception& failure) {
        sqlite3_progress_handler(m_sqlite->getHandle(), 0, nullptr, nullptr);
        fs::remove(draft, error);
        Log::warning("The sandbox server could not copy its database: {}", failure.what());
        return false;
    }
}

int Database::errorCodeOf(const std::exception& failure)
{
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&failure);
    return sqlite ? sqlite->getExtendedErrorCode() : 0;
}

bool Database::isDiskFull(const std::exception& failure)
{
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&failure);
    return sqlite &&
           (sqlite->getErrorCode() == SQLITE_FULL ||
            (sqlite->getErrorCode() == SQLITE_IOERR && sqlite->getExtendedErrorCode() == SQLITE_IOERR_SHMSIZE));
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the whole
// type to delete it.
Database::~Database() = default;

void Database::transact(const std::function<void()>& work)
{
    // Takes the write lock at the start, so work that reads first cannot find another writer in
    // its way halfway through. If work() throws, commit() is not reached and the destructor rolls
    // back. Calls must not be nested, since SQLite has no transaction within a transaction.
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
    // The order matters: sessions already replaced go first, then the current one is marked. After
    // logins A, B and C, A is gone, B is marked replaced and C is current, so B can still be told
    // why it ended.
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
    // Kept with the account as well, because a new session starts with area 0.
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
    // The column compares without regard to case, so Bob and bob clash within an area; SQLite does
    // this for ASCII letters only.
    return query(*m_sqlite, "SELECT 1 FROM hero WHERE area = ? AND nickname = ?", area, nickname).executeStep();
}

HeroRow Database::addHero(int area, int account, const std::string& nickname)
{
    // The first hero gets FirstHeroKey and later ones the highest key plus one, taken over all
    // areas, so a key is unique across them. As an INTEGER PRIMARY KEY it is also the row id read
    // back below.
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
    // Owner and name form the primary key, so a second save replaces the first.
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
    // Drops what lies beyond the newest AnswersKept of the same account and kind: the 101st answer
    // pushes out the oldest. LIMIT -1 means no limit and is there because SQLite accepts OFFSET
    // only after a LIMIT.
    constexpr const char* Forget = "DELETE FROM answer WHERE id IN (SELECT id FROM answer WHERE account = ? AND "
                                   "changed_state = ? ORDER BY id DESC LIMIT -1 OFFSET ?)";
    query(*m_sqlite, Forget, account, kind, AnswersKept).exec();
}

} // namespace qen::server
