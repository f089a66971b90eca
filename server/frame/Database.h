// The sandbox's SQLite file, with every statement the server runs. Failures are thrown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace qen::server {

struct Account {
    int id = 0;
    /// Digest of the platform's token; empty for a device's account.
    std::string tokenDigest;
};

struct Session {
    int account = 0;
    /// The area entered in this session, 0 before that.
    int area = 0;
    /// The account has logged in again since.
    bool replaced = false;
};

struct HeroRow {
    /// The number by which players find each other.
    int key = 0;
    /// 0 for a resident.
    int account = 0;
};

/// What the server found when it opened its database.
enum class Keeping {
    Sound,    ///< as it was left
    Fresh,    ///< made anew, since there was none
    Restored, ///< damaged or emptied, and put aside; the copy took its place
};

/// The database cannot be had: damaged, or emptied, with no sound copy to take its place; or no room to open it.
struct StoreFailure : std::runtime_error {
    enum class Kind { Damaged, DiskFull };
    StoreFailure(Kind kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
    Kind kind;
};

class Database {
public:
    static constexpr const char* FileName = "sandbox.sqlite";
    /// Beside the database: its last copy, and a damaged database that the copy has replaced.
    static constexpr const char* CopyEnding = ".copy";
    static constexpr const char* DamagedEnding = ".damaged";

    explicit Database(const std::string& path);
    ~Database();

    /// Checks the file at `path` before it is opened. One that is damaged, or has lost the tables that its copy
    /// holds, is put aside and the copy takes its place. Throws StoreFailure when neither will do.
    static Keeping prepare(const std::string& path);
    /// Writes a copy of the whole database beside it, which replaces the last copy once it is whole and sound.
    /// Outside a transaction. False when it could not be made; the last copy then stays.
    bool keepCopy();
    /// Whether an exception from a statement says that the disk is full.
    static bool isDiskFull(const std::exception& failure);
    /// SQLite's extended code of the failure, or 0 when it was not SQLite's.
    static int errorCodeOf(const std::exception& failure);

    /// Runs `work` as one transaction, which an exception rolls back.
    void transact(const std::function<void()>& work);

    std::optional<Account> findAccount(const std::string& name);
    Account addAccount(const std::string& name, const std::string& tokenDigest);
    /// 0 until the account has entered one.
    int lastAreaOf(int account);

    /// Sessions are kept by the digest of their id. Opening one replaces the account's earlier one.
    void openSession(const std::string& digest, int account);
    std::optional<Session> findSession(const std::string& digest);
    void enterArea(int account, int area);

    std::vector<HeroRow> heroesOf(int area);
    bool isNicknameTaken(int area, const std::string& nickname);
    HeroRow addHero(int area, int account, const std::string& nickname);

    /// A named piece of JSON that belongs to a hero (by key) or an area (by number).
    std::optional<std::string> loadState(int owner, const std::string& name);
    void saveState(int owner, const std::string& name, const std::string& json);

    /// The reply that a request body, known by its digest, has had before.
    std::optional<std::string> findAnswer(const std::string& digest);
    /// Answers that changed the game are kept apart, so that no amount of polling pushes them out.
    void keepAnswer(const std::string& digest, int account, bool changedState, const std::string& reply);

private:
    std::string m_path;
    std::unique_ptr<SQLite::Database> m_sqlite;
};

} // namespace qen::server
