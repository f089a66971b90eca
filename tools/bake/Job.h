// The unit of baking. A recipe reads its part of content/ and lists jobs; the oven runs those whose inputs changed.
#pragma once

#include <fmt/format.h>
#include <json/value.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qen::bake {

namespace fs = std::filesystem;

/// What a job made.
struct Product {
    /// The bytes of each of the job's outputs, in their order.
    std::vector<std::string> files;
    /// For a picture, its entry in the picture index.
    Json::Value indexEntry;
};

struct Job {
    /// The source file to name in an error.
    fs::path source;
    /// Paths under the build folder, each starting with "assets/" or "served/".
    std::vector<std::string> outputs;
    /// Everything that the product depends on, file contents included: the job is redone when this changes.
    std::string inputs;
    /// Runs on any thread, beside other jobs. Throws when it cannot make the product.
    std::function<Product()> make;
    /// Roughly how many seconds it takes; the longest start first so that all threads finish together.
    double cost = 0;
};

using Jobs = std::vector<Job>;

/// A fault in the content, worded for whoever edits the file.
struct ContentError : std::runtime_error {
    ContentError(const fs::path& file, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", file.string(), problem))
    {
    }
};

/// A job whose one output is `bytes`, already at hand.
inline Job fileJob(const fs::path& source, const std::string& output, const std::string& bytes)
{
    return {source, {output}, bytes, [bytes] { return Product{{bytes}}; }};
}

} // namespace qen::bake
