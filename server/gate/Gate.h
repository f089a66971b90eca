// Where every request comes in: it finds the route, runs it as one transaction and wraps the result as a reply.
// It knows nothing of sockets and may be called from any thread.
#pragma once

#include "server/Options.h"
#include "server/frame/Database.h"
#include "server/frame/Form.h"
#include "server/frame/Tables.h"
#include "server/gate/Packages.h"

#include <json/value.h>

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

    /// `options` must outlive the gate.
    explicit Gate(const Options& options);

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
    std::mutex m_mutex;
    Database m_database;
};

} // namespace qen::server
