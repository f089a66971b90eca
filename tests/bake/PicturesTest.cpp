/*
 * Bakes small drawings and lettering from manifests, then decodes the results and looks at single
 * pixels or whole columns. Pixels does the decoding, and its checks work the same on PNG and JPEG.
 * The first test follows colours, sizes and dependencies from the manifest to the pictures and
 * their index; the second makes sure that lettering is neither cut off nor spills into its
 * neighbour.
 */
#include "engine/io/Json.h"
#include "tests/bake/Kitchen.h"

#include <gmock/gmock.h>
#include <stb/stb_image.h>

namespace qen::bake {
namespace {

using testing::IsEmpty;

/// A baked picture, decoded.
struct Pixels {
    // The 4 asks for four channels whatever the file has, which the arithmetic in at() relies on.
    explicit Pixels(const fs::path& file) : data(stbi_load(file.c_str(), &width, &height, nullptr, 4), stbi_image_free)
    {
    }

    /// As 0xRRGGBBAA.
    std::uint32_t at(int x, int y) const
    {
        // Rows follow one another without gaps: at a width of 16, the pixel (7, 7) starts at byte
        // 4 * (7 * 16 + 7) = 476.
        const stbi_uc* pixel = data.get() + 4 * (y * width + x);
        // The red byte is widened first, since shifting it by 24 as an int could reach the sign
        // bit.
        return std::uint32_t{pixel[0]} << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
    }

    bool isEmptyColumn(int x) const
    {
        for (int y = 0; y < height; ++y) {
            if (at(x, y) != 0)
                return false;
        }
        return true;
    }

    // Both sizes must be declared before data. Members are initialised in this order, so the zeros
    // are set first and stbi_load then fills in the real sizes.
    int width = 0;
    int height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data;
};

// The view spans x from -4 to 4; "left" fills the half below 0 and "right" the half above it. Red
// is the paint when the manifest gives none.
constexpr const char* Shapes = R"svg(<svg>
    <g id="left" viewBox="-4 -2 8 4"><rect x="-4" y="-2" width="4" height="4" fill="${paint:#f00}"/></g>
    <symbol id="right" viewBox="-4 -2 8 4"><rect y="-2" width="4" height="4" fill="url(#veil)"/></symbol>
</svg>)svg";

// A gradient of one stop is an even colour. Its opacity of .2 becomes 51 of 255, or 0x33.
std::string veil(const char* colour)
{
    return fmt::format(
        R"(<svg><linearGradient id="veil"><stop stop-color="{}" stop-opacity=".2"/></linearGradient></svg>)", colour);
}

TEST(Pictures, FollowTheirManifestAndAreRedoneOnlyWhenSomethingTheyUseChanges)
{
    const Kitchen kitchen;
    kitchen.write("pictures/shared/paints.svg", veil("#0f0"));
    kitchen.write("pictures/a/shapes.svg", Shapes);
    kitchen.write("pictures/a/manifest.json", R"({
        "left.png": {"slice": [3, 1]},
        "both.png": {"draw": ["left", "right"], "size": [16, 8], "density": 1},
        "photo.jpg": {"draw": "left", "size": [32, 16]},
        "tint_*.png": {"draw": "left", "palette": "blue", "each": {"a": {}, "b": {"paint": "#fff"}}}
    })");
    ASSERT_THAT(kitchen.bake().errors, IsEmpty());

    const Pixels left(kitchen.output("assets/left.png"));
    // The view box of 8 by 4 is drawn at the density of 2 that the index reports below.
    ASSERT_EQ(std::pair(left.width, left.height), std::pair(16, 8));
    EXPECT_EQ(left.at(7, 7), 0xFF0000FF);
    EXPECT_EQ(left.at(8, 0), 0U);
    EXPECT_EQ(Pixels(kitchen.output("assets/both.png")).at(0, 0), 0xFF0000FF);
    // Multiplied by its alpha, the green would read 0x33 instead of 0xFF.
    EXPECT_EQ(Pixels(kitchen.output("assets/both.png")).at(15, 7), 0x00FF0033U) << "alpha is straight";
    EXPECT_EQ(Pixels(kitchen.output("assets/tint_a.png")).at(0, 0), 0x0000FFFFU);
    // A paint under "each" goes before the palette's.
    EXPECT_EQ(Pixels(kitchen.output("assets/tint_b.png")).at(0, 0), 0xFFFFFFFF);
    EXPECT_TRUE(kitchen.read("assets/photo.jpg").starts_with("\xFF\xD8"));
    // JPEG is lossy, so the low four bits of each colour are left out.
    EXPECT_EQ(Pixels(kitchen.output("assets/photo.jpg")).at(4, 4) & 0xF0F0F0FF, 0xF00000FF);

    kitchen.write("pictures/shared/paints.svg", veil("#00f"));
    // Of these pictures only both.png draws "right", which uses the veil; sharing shapes.svg with
    // it is no reason to redo the others.
    EXPECT_EQ(kitchen.bake().baked, 1);
    EXPECT_EQ((*parseJson(kitchen.read("assets/pictures.json")))["left.png"],
              *parseJson(R"({"size": [8.0, 4.0], "density": 2.0, "slice": [3.0, 1.0, 3.0, 1.0]})"));
}

TEST(Pictures, LettersStayInsideTheirPictureOrTheirAtlasCell)
{
    const Kitchen kitchen;
    kitchen.write("pictures/a/manifest.json", R"({
        "defaults": {"font": 40, "italic": true},
        "word.png": "W<&>Y",
        "shrunk.png": {"text": "FAR TOO LONG", "size": [100, 50]},
        "atlas.png": {"digits": "7/4", "marks": {":": "Floor"}}
    })");
    ASSERT_THAT(kitchen.bake().errors, IsEmpty());

    for (const char* name : {"assets/word.png", "assets/shrunk.png"}) {
        const Pixels word(kitchen.output(name));
        EXPECT_TRUE(word.isEmptyColumn(0) && word.isEmptyColumn(word.width - 1)) << name;
        // Ink near both ends shows that the word was fitted to its picture, not merely left out.
        EXPECT_FALSE(word.isEmptyColumn(24) || word.isEmptyColumn(word.width - 24)) << name;
    }

    const Json::Value index = *parseJson(kitchen.read("assets/pictures.json"));
    const JsonView glyphs = index["atlas.png"]["glyphs"];
    const Pixels atlas(kitchen.output("assets/atlas.png"));
    // The keys come sorted by character, not in the order of the manifest.
    ASSERT_THAT(glyphs.keys(), testing::ElementsAre("/", "4", "7", ":"));
    // The mark ":" is drawn as the word "Floor", so its cell must be far wider than a digit's.
    EXPECT_GT(glyphs[":"][1].asInt(), 2 * glyphs["4"][1].asInt());
    for (const std::string& character : glyphs.keys()) {
        // The index counts in units of two pixels.
        const int x = 2 * glyphs[character][0].asInt();
        const int width = 2 * glyphs[character][1].asInt();
        EXPECT_FALSE(atlas.isEmptyColumn(x + width / 2)) << character;
        // The atlas must go on at least two columns past its last glyph for this to stay inside
        // the picture.
        EXPECT_TRUE(atlas.isEmptyColumn(x + width + 1)) << character;
    }
}

} // namespace
} // namespace qen::bake
