/*
 * Runs an HTTP server on the loopback address, with a Gate giving the answers. start() makes the
 * data folder and then a Running, which binds the port, starts the listening thread and waits for
 * its loop; stop() destroys it again. GET and POST share one handler, in which songs first pass a
 * turnstile.
 */
#include "server/Sandbox.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "server/PromptServer.h"
#include "server/gate/Gate.h"
#include "server/gate/Turnstile.h"

#include <fmt/format.h>

#include <thread>

namespace qen::server {
namespace {

/// A game, its downloader, and room for a second game.
constexpr std::size_t WorkerThreads = 4;
constexpr int NotFound = 404;

void configure(httplib::Server& http)
{
    http.set_tcp_nodelay(true);
    // The library's default would let two servers share one port, each getting half of the requests.
    http.set_socket_options([](socket_t socket) {
        // Lets a restarted server bind its port while old connections still linger in the system.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

/// The port that was bound.
int bindPort(PromptServer& http, int port)
{
    const int bound = http.bindPort(Loopback, port);
    if (bound < 0)
        throw std::runtime_error(fmt::format("port {} is not free", port));
    return bound;
}

// The gate gets the body of a POST, and otherwise what follows the question mark: "/a?x=1" gives
// "x=1". No answer becomes a 404.
void serve(Gate& gate, const httplib::Request& request, httplib::Response& response)
{
    const std::size_t mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    const auto answer = gate.answer(request.path, request.method == "POST" ? request.body : query);
    if (answer)
        response.set_content(answer->body, answer->contentType);
    else
        response.status = NotFound;
}

} // namespace

// The handler uses `gate` and `songs`, so they are declared before `http` and outlive it.
struct Sandbox::Running {
    explicit Running(Options& options) : gate(options)
    {
        configure(http);
        const auto handler = [this](const auto& request, auto& response) {
            if (request.path.starts_with("/songs/"))
                songs.pass();
            serve(gate, request, response);
        };
        http.Get(".*", handler);
        http.Post(".*", httplib::Server::Handler(handler));
        // Replaces a port of 0 in the sandbox's own options, so url() can name the real one and a
        // later start asks for the same port.
        options.port = bindPort(http, options.port);

        listener = std::thread([this] { http.listen_after_bind(); });
        // The library ignores a stop that comes before its loop has begun.
        while (!http.is_running())
            std::this_thread::yield();
    }

    ~Running()
    {
        // Opened first, because the server's end joins its workers: one still held at the
        // turnstile would keep join() waiting.
        songs.open();
        http.stop();
        listener.join();
    }

    Gate gate;
    Turnstile songs;
    PromptServer http{WorkerThreads};
    std::thread listener;
};

Sandbox::Sandbox(Options options) : m_options(std::move(options))
{
    if (m_options.servedDir.empty())
        m_options.servedDir = Files::installDir() + "served";
}

Sandbox::~Sandbox() = default;

bool Sandbox::start()
{
    if (m_running)
        return true;
    m_storeFailure.reset();
    try {
        // The database holds the device's id, which is the whole of its account's credential.
        if (!Files::makePrivateDirectory(m_options.dataDir))
            throw std::runtime_error("cannot make the folder " + m_options.dataDir);
        // If the constructor throws, m_running stays empty and a later start() can try again.
        m_running = std::make_unique<Running>(m_options);
        m_keeping = m_running->gate.keeping();
    } catch (const StoreFailure& failure) {
        m_storeFailure = failure.kind;
        Log::warning("The sandbox server cannot start: {}", failure.what());
    } catch (const std::exception& failure) {
        Log::warning("The sandbox server cannot start: {}", failure.what());
    }
    return isRunning();
}

void Sandbox::stop()
{
    m_running.reset();
}

// Does nothing unless the server runs; a later start() has a new turnstile.
void Sandbox::stallSongsAfter(int packages)
{
    if (m_running)
        m_running->songs.closeAfter(packages);
}

void Sandbox::resumeSongs()
{
    if (m_running)
        m_running->songs.open();
}

// Names the bound port only once start() has succeeded; before that it is the port asked for,
// perhaps 0.
std::string Sandbox::url() const
{
    return fmt::format("http://{}:{}", Loopback, m_options.port);
}

} // namespace qen::server
