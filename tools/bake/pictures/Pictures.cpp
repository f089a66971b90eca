/*
 * Plans one job for every picture in every manifest below the "pictures" folder. Manifests are
 * expanded and pictures composed while planning, so errors in them surface before any job runs;
 * only the drawing of pixels is left to the job.
 */
#include "tools/bake/Recipes.h"
#include "tools/bake/Sources.h"
#include "tools/bake/pictures/Composition.h"
#include "tools/bake/pictures/Manifest.h"
#include "tools/bake/pictures/Raster.h"

#include <cmath>

namespace qen::bake {
namespace {

constexpr double PixelsPerSecond = 2e6;

// The job's function captures by value, because it outlives the composition it was made from. The
// last member grows with the area; dividing before multiplying keeps that sum in floating point,
// where large pictures cannot overflow an int.
Job pictureJob(const fs::path& manifest, const std::string& name, const Composition& composition)
{
    const JsonView entry = composition.indexEntry;
    const auto pixels = [&](int axis) {
        // A size of 101 at a density of 1.5 is 151.5 and becomes 152 pixels.
        return static_cast<int>(std::lround(entry["size"][axis].asDouble() * entry["density"].asDouble()));
    };
    const int width = pixels(0);
    const int height = pixels(1);
    const PictureFormat format = name.ends_with(".jpg") ? PictureFormat::Jpeg : PictureFormat::Png;
    return {manifest,
            {"assets/" + name},
            composition.svg + toJsonText(composition.indexEntry),
            [=] {
                return Product{{rasterise(composition.svg, width, height, format)}, composition.indexEntry};
            },
            width / PixelsPerSecond * height};
}

} // namespace

void planPictures(const fs::path& content, Jobs& jobs)
{
    const fs::path root = content / "pictures";
    const Json::Value sharedPalettes = readJsonSource(root / "shared/palettes.json");

    // Each folder is read once, at its first use. The pointers handed out stay valid as more
    // folders are added, because a std::map does not move its elements.
    std::map<fs::path, Sketchbook> sketchbooks;
    const auto sketchbookOf = [&](const fs::path& folder) {
        if (!sketchbooks.contains(folder))
            sketchbooks[folder] = readSketchbook(folder);
        return &sketchbooks[folder];
    };

    for (const fs::path& file : listSources(root, "manifest.json")) {
        const Manifest manifest = readManifest(file, sharedPalettes);
        // The order decides which drawing an id finds: the picture's own folder comes first, then
        // the shared one, then those borrowed.
        std::vector<const Sketchbook*> scope{sketchbookOf(file.parent_path()), sketchbookOf(root / "shared")};
        for (const std::string& folder : manifest.uses)
            scope.push_back(sketchbookOf(root / folder));

        for (const auto& [name, picture] : manifest.pictures) {
            try {
                jobs.push_back(pictureJob(file, name, compose(picture, scope)));
            } catch (const std::exception& error) {
                throw ContentError(file, fmt::format("{}: {}", name, error.what()));
            }
        }
    }
}

} // namespace qen::bake
