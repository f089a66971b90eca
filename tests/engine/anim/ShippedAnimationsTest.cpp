/*
 * Loads the armature and particle files found under the resource folder and fails if one of them
 * reports something missing.
 */
#include "engine/anim/ArmatureCache.h"
#include "engine/anim/ParticleRecipe.h"
#include "engine/io/Files.h"
#include "tests/engine/anim/AnimationFixture.h"

#include <filesystem>
#include <set>

namespace qen {
namespace {

namespace fs = std::filesystem;
using ShippedAnimationsTest = AnimationFixture;

// Gives paths relative to the resource folder, the form in which the tests pass them to the cache
// and to ParticleRecipe.
std::vector<fs::path> shipped(std::string_view extension)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Files::resourceDir()))
        if (entry.path().extension() == extension)
            files.push_back(entry.path().lexically_relative(Files::resourceDir()));
    return files;
}

TEST_F(ShippedAnimationsTest, NoFileLacksAPictureOrAMovement)
{
    ArmatureCache& cache = ArmatureCache::getInstance();
    std::set<std::string> armatures;
    for (const fs::path& file : shipped(".ExportJson")) {
        // Movements are looked up by the file name without folder or extension, so two files with
        // the same stem would be confused even in different folders.
        EXPECT_TRUE(armatures.insert(file.stem()).second) << file << " has the name of another armature";
        cache.load(file.string());
        EXPECT_FALSE(cache.movements(file.stem().string()).empty()) << file;
        for (const MovementPtr& movement : cache.movements(file.stem().string()))
            EXPECT_GT(movement->length, 0) << file << movement->name;
    }
    for (const fs::path& file : shipped(".plist"))
        EXPECT_FALSE(ParticleRecipe::named(file.string()).overLife.picture.empty()) << file;

    // Without this the test would pass on an empty resource folder, where the loop has nothing to
    // check.
    EXPECT_FALSE(armatures.empty());
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
} // namespace qen
