/*
 * Plans plain copies: one job for each file under packaged/ and one for each of three system
 * fonts. The bytes are read while planning, so a file that cannot be read stops the bake before
 * any job runs.
 */
#include "tools/bake/Recipes.h"
#include "tools/bake/Sources.h"

namespace qen::bake {

void planPackagedFiles(const fs::path& content, Jobs& jobs)
{
    const fs::path folder = content / "packaged";
    for (const fs::path& file : listSources(folder)) {
        const std::string bytes = readSource(file);
        // Captures copies, because the job runs later on a worker thread.
        const auto checkAndCopy = [file, bytes] {
            // Parsing serves only as a check that throws on bad JSON; the product is still the
            // original bytes.
            if (file.extension() == ".json" || file.extension() == ".ExportJson")
                readJsonSource(file);
            return Product{{bytes}};
        };
        // Subfolders are kept: packaged/ui/a.json becomes assets/ui/a.json.
        jobs.push_back({file, {"assets" / file.lexically_relative(folder)}, bytes, checkAndCopy});
    }
}

void planFonts(Jobs& jobs)
{
    const fs::path installed = "/usr/share/fonts/truetype";
    for (const auto& [source, name] : {std::pair{"play/Play-Regular.ttf", "regular.ttf"},
                                       {"play/Play-Bold.ttf", "bold.ttf"},
                                       {"wqy/wqy-microhei.ttc", "fallback.ttc"}}) {
        const fs::path file = installed / source;
        jobs.push_back(fileJob(file, fmt::format("assets/fonts/{}", name), readSource(file)));
    }
}

} // namespace qen::bake
