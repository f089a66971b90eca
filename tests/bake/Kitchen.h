// A content folder and a build folder for one test of the bake.
#pragma once

#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/bake/Oven.h"
#include "tools/bake/Recipes.h"

namespace qen::bake {

class Kitchen {
public:
    Kitchen() { write("pictures/shared/palettes.json", R"({"blue": {"paint": "#00f"}})"); }

    fs::path source(const std::string& name) const { return fs::path(m_folder.path()) / "content" / name; }
    fs::path output(const std::string& name) const { return fs::path(m_folder.path()) / "build" / name; }
    std::string read(const std::string& name) const { return Files::read(output(name)).value_or("(absent)"); }

    void write(const std::string& name, std::string_view text) const
    {
        fs::create_directories(source(name).parent_path());
        Files::write(source(name), text);
    }

    /// Bakes everything but fonts and sound. A fault found while planning is the outcome's one error.
    Outcome bake(std::string_view recipeVersion = "1") const
    try {
        Jobs jobs;
        planPictures(source(""), jobs);
        planPackagedFiles(source(""), jobs);
        planConfiguration(source(""), jobs);
        return runJobs(jobs, output(""), recipeVersion);
    } catch (const ContentError& error) {
        return {0, {error.what()}};
    }

private:
    TemporaryDirectory m_folder;
};

} // namespace qen::bake
