// Where every request comes in: it finds the route, runs it as one transaction and wraps the result as a reply.
// It knows nothing of sockets and may be called from any thread.
#pragma once

#include "server/Options.h"
#include "server/frame/Database.h"
#include "server/frame/Form.h"
#include "server/frame/Tables.h"
#include "server/gate/Packages.h"

#include <json/value.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace qen::server {

class Area;

class Gate {
public:
    struct Answer {
        std::string body;
        const char* contentType;
    };

    /// `options` must outlive the gate. Throws StoreFailure when the database can be had neither as it is nor from
    /// its copy.
    explicit Gate(const Options& options);
    /// Leaves a copy of the database as it is now.
    ~Gate();

    /// What became of the database on opening.
    Keeping keeping() const { return m_keeping; }

    /// `parameters` is the body of a POST or the query of a GET. Empty when there is nothing at that path.
    std::optional<Answer> answer(const std::string& path, const std::string& parameters);

private:
    using Route = Json::Value (*)(Gate& gate, const Form& params);

    static Route findRoute(const std::string& path);
    std::optional<Answer> download(const std::string& path, const Form& params);
    /// The reply that `work` returns within a transaction, or that of its refusal or failure.
    std::string transact(const std::function<std::string()>& work);
    std::string callService(const std::string& body);
    Json::Value enterGame(const Form& params);
    Area openArea(const Session& session);

    const Options& m_options;
    Packages m_packages;
    Tables m_tables;
    /// After a change, a copy of the database older than this is replaced.
    static constexpr std::chrono::seconds CopyAge{120};
    void keepCopyIfOld();

    std::mutex m_mutex;
    Keeping m_keeping;
    Database m_database;
    std::chrono::microseconds m_copiedAt{};
};

} // namespace qen::server
