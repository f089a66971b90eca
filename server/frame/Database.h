// The sandbox's SQLite file, with every statement the server runs. Failures are thrown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

class Database {
public:
    static constexpr const char* FileName = "sandbox.sqlite";

    explicit Database(const std::string& path);
    ~Database();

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
    std::unique_ptr<SQLite::Database> m_sqlite;
};

} // namespace qen::server
