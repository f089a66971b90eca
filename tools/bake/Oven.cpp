/*
 * Compares each job with a ledger of input hashes and runs only those that changed or whose
 * outputs are gone. Claimed outputs are checked first, then unclaimed files are removed, and the
 * ledger is written without the pending jobs before worker threads take them from a shared
 * counter. Afterwards one thread gathers the results, writes the picture index from the ledger and
 * writes the ledger last. A failed job gets no record, so the next bake tries it again.
 */
#include "tools/bake/Oven.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Md5.h"
#include "tools/bake/Sources.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

namespace qen::bake {
namespace {

constexpr std::string_view AssetFolder = "assets/";
constexpr std::string_view ServedFolder = "served/";
constexpr const char* PictureIndex = "assets/pictures.json";
constexpr const char* Ledger = "baked.json";

/// A job that is out of date, and how it went.
struct Task {
    // Points into the caller's list, which must stay unchanged while the tasks exist.
    const Job* job;
    std::string hash;
    Json::Value indexEntry;
    // Empty when the job succeeded.
    std::string error;
};

/// Every output with the source that it comes from.
std::map<std::string, fs::path> claimOutputs(const Jobs& jobs)
{
    // The index is claimed from the start, so no job can make it and the clean-up does not remove
    // it.
    std::map<std::string, fs::path> sources{{PictureIndex, "the bake itself"}};
    for (const Job& job : jobs) {
        for (const std::string& output : job.outputs) {
            // Outputs are compared as text, so "assets/a/../b.png" is refused: it would be a
            // second name for "assets/b.png".
            if (fs::path(output).lexically_normal().string() != output)
                throw ContentError(job.source, fmt::format("\"{}\" is not a plain name", output));
            if (const auto [other, isNew] = sources.emplace(output, job.source); !isNew)
                throw ContentError(job.source,
                                   fmt::format("\"{}\" is also made by {}", output, other->second.string()));
        }
    }
    return sources;
}

void removeStaleFiles(const fs::path& buildFolder, const std::map<std::string, fs::path>& outputs)
{
    for (const std::string_view folder : {AssetFolder, ServedFolder}) {
        // The list is complete before the first removal, so deleting does not disturb the walk.
        // Names that start with a dot are not listed and therefore stay.
        for (const fs::path& file : listSources(buildFolder / folder)) {
            if (!outputs.contains(file.lexically_relative(buildFolder)))
                fs::remove(file);
        }
    }
}

void writeIfChanged(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    // A file that already holds these bytes is left alone and keeps its modification time.
    if (Files::read(file) != bytes && !Files::write(file, bytes))
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
}

void run(Task& task, const fs::path& buildFolder)
{
    const Job& job = *task.job;
    try {
        Product product = job.make();
        // at() throws when the product has fewer files than the job has outputs, and the handler
        // below turns that into the task's error.
        for (std::size_t i = 0; i < job.outputs.size(); ++i)
            writeIfChanged(buildFolder / job.outputs[i], product.files.at(i));
        task.indexEntry = std::move(product.indexEntry);
    } catch (const ContentError& error) {
        // This message already names the source file; other exceptions get the source and first
        // output put in front.
        task.error = error.what();
    } catch (const std::exception& error) {
        task.error = fmt::format("{}: {}: {}", job.source.string(), job.outputs.front(), error.what());
    }
}

void runInParallel(std::vector<Task>& tasks, const fs::path& buildFolder)
{
    // The sort is stable, so jobs of equal cost keep their order in the list.
    std::ranges::stable_sort(tasks, std::greater(), [](const Task& task) { return task.job->cost; });
    // Each index is handed out once, so no two workers share a task and the tasks need no lock.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0, hence at least one worker. The threads join when this
    // vector is destroyed, before `next`, so the function returns only once all tasks are done.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < tasks.size(); i = next++)
                run(tasks[i], buildFolder);
        });
    }
}

std::string pictureIndexOf(JsonView ledger)
{
    Json::Value index(Json::objectValue);
    for (const std::string& output : ledger.keys()) {
        // Jobs that are not pictures have a null entry and are passed over. The key loses its
        // folder: "assets/hero.png" becomes "hero.png".
        if (const JsonView entry = ledger[output]["index"]; !entry.isNull())
            index[output.substr(AssetFolder.size())] = entry.value();
    }
    return toJsonText(index);
}

} // namespace

Outcome runJobs(const Jobs& jobs, const fs::path& buildFolder, std::string_view recipeVersion)
{
    // The claims are worked out first: if they throw, nothing has been removed yet.
    removeStaleFiles(buildFolder, claimOutputs(jobs));

    // A ledger that is missing or cannot be parsed counts as empty, so everything is baked again.
    const auto oldLedger = parseJson(Files::read(buildFolder / Ledger).value_or("")).value_or(Json::Value());
    const auto exists = [&](const std::string& output) { return Files::exists(buildFolder / output); };
    Json::Value ledger(Json::objectValue);
    std::vector<Task> tasks;
    for (const Job& job : jobs) {
        const std::string hash = md5Of(job.inputs + std::string(recipeVersion));
        // A job's record is filed under its first output, so each job needs at least one.
        const JsonView record = JsonView(oldLedger)[job.outputs.front()];
        if (record["hash"].asString() == hash && std::ranges::all_of(job.outputs, exists))
            ledger[job.outputs.front()] = record.value();
        else
            tasks.push_back({&job, hash});
    }
    // Forgets what is about to change first, so that an interrupted bake vouches for nothing it half made.
    writeIfChanged(buildFolder / Ledger, toJsonText(ledger));
    runInParallel(tasks, buildFolder);

    // Counts the failed jobs as well; the caller subtracts the errors.
    Outcome outcome{.baked = static_cast<int>(tasks.size())};
    for (const Task& task : tasks) {
        if (task.error.empty()) {
            Json::Value& record = ledger[task.job->outputs.front()];
            record["hash"] = task.hash;
            record["index"] = task.indexEntry;
        } else {
            outcome.errors.push_back(task.error);
        }
    }
    // The index goes before the ledger. If the bake stops between the two, the ledger on disk
    // still lacks the new records and those jobs run again.
    writeIfChanged(buildFolder / PictureIndex, pictureIndexOf(ledger));
    writeIfChanged(buildFolder / Ledger, toJsonText(ledger));
    return outcome;
}

} // namespace qen::bake
