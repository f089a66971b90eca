// qen-server: the sandbox alone, until it is interrupted.
#include "server/Sandbox.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace qen::server;
    constexpr int DefaultPort = 8390;

    Options options{.dataDir = "qen-server-data", .port = DefaultPort};
    CLI::App app("The sandbox server of QEN, on the loopback address.");
    app.add_option("--port", options.port, "Port to listen on; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data", options.dataDir, "Folder of the database")->capture_default_str();
    // The transformer replaces the name with its value from ProfileNames and rejects names that
    // are not there.
    app.add_option("--profile", options.profile, "What a new account finds: new (no hero) or veteran")
        ->transform(CLI::CheckedTransformer(ProfileNames).description(""))
        ->type_name("NAME");
    app.add_option("--seed", options.seed, "Seed of drops and draws");
    // Returns from main on a bad argument or a request for help, before a server is made.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads exist, so that only sigwait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Threads inherit the mask of the thread that creates them.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Sandbox sandbox(options);
    if (!sandbox.start())
        return 1;
    fmt::print("Listening on {}\n", sandbox.url());
    // Output to a pipe or file is buffered, and the line would otherwise stay unseen while sigwait
    // blocks.
    std::fflush(stdout);

    int received = 0;
    // Returning normally after the signal lets the sandbox's destructor run.
    sigwait(&endings, &received);
    return 0;
}
