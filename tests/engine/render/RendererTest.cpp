/*
 * Draws small scenes into an off-screen context and checks single pixels, draw calls and texture
 * bytes. The fixture fills the shared TextureCache and makes its scene the Director's; tests add
 * nodes and then take a screenshot, which draws the frame it reads. Some replace a picture's
 * decoding with one that counts its runs and notes its thread. Where decoding happens in the
 * background, they wait for it before they draw on.
 */
#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Widget.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace qen {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Dark{0, 0, 0, 255};

class Drawing : public testing::Test {
protected:
    Drawing()
    {
        cache.add("red", Picture::of(Image(100, 100, Red)));
        cache.add("blue", Picture::of(Image(100, 100, Blue)));
        director.replaceScene(scene);
        director.tick(0);
    }

    template <typename T = Sprite, typename... Args>
    T& put(Vec2 position, Args... args)
    {
        const auto node = scene->add<T>(args...);
        node->setPosition(position);
        return *node;
    }

    // Takes y counted up from the bottom, while the screenshot's 960 rows count down from the top:
    // y = 100 reads row 859. Each call takes a new screenshot.
    Pixel seenAt(int x, int y) { return director.screenshot().at(x, 959 - y); }

    // Comes first because members are made in this order and the others may need a current
    // context. It is optional so that a test can replace it.
    std::optional<OffscreenContext> context{std::in_place};
    TextureCache& cache = TextureCache::getInstance();
    Director& director = Director::getInstance();
    std::shared_ptr<Scene> scene = make<Scene>();
};

TEST_F(Drawing, LooksTheSameAfterALostContext)
{
    put({100, 100}, "red");
    put<Label>({320, 480}, "Encore \u97F3\u697D").setColor(Color::hex(0x00ff00));
    const Image before = director.screenshot();
    EXPECT_EQ(seenAt(100, 100), Red);
    EXPECT_GT(std::ranges::count_if(before.pixels, [](Pixel pixel) { return pixel.g > 128; }), 200);

    // A new context, which the host has used for drawing of its own before handing it over.
    context.emplace();
    // Left in place, these settings would spoil the picture: culling both faces discards every
    // triangle, the mask keeps red from being written, and an alignment of 8 misreads rows whose
    // length in bytes is no multiple of 8.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
    glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE3);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    director.onContextLost();
    EXPECT_TRUE(director.screenshot() == before);
}

TEST_F(Drawing, BatchesSmallPicturesTextAndLightIntoOneCall)
{
    put({100, 100}, "red");
    put<Label>({320, 480}, "Encore");
    put({150, 100}, "blue").setBlend(BlendAdditive);
    EXPECT_EQ(director.record().drawCalls(), 1);
    // The squares are centred at 100 and 150, so they share x from 100 to 150, where blue added to
    // red gives magenta.
    EXPECT_EQ(seenAt(125, 100), (Pixel{255, 0, 255, 255}));
}

TEST_F(Drawing, ClipsChildrenAndSweepsASectorClockwise)
{
    Node& window = put<Node>({100, 100});
    window.setSize({30, 30});
    window.setClipping(true);
    window.add<Sprite>("red");
    put<ProgressTimer>({300, 300}, "blue", ProgressTimer::Type::Radial).setPercent(25);

    EXPECT_EQ(seenAt(110, 110), Red);
    EXPECT_EQ(seenAt(140, 110), Dark);
    // A quarter swept clockwise from the top fills the upper right: the point up and right of the
    // centre is blue, the one up and left still empty.
    EXPECT_EQ(seenAt(345, 345), Blue);
    EXPECT_EQ(seenAt(255, 345), Dark);
}

TEST_F(Drawing, ReadsANodeBackFromOffScreen)
{
    const Image image = renderToImage(put({50, 150}, "red"), {200, 200});
    // The square covers y from 100 to 200 of an image 200 high, which is its upper half. Row 150
    // lies below that and stays transparent.
    EXPECT_EQ(image.at(50, 50), Red);
    EXPECT_EQ(image.at(50, 150).a, 0);
}

TEST_F(Drawing, DropsUnusedTexturesToKeepItsBudget)
{
    constexpr std::size_t PosterBytes = 600 * 600 * sizeof(Pixel);
    cache.setBudget(3 * PosterBytes, 0.1F);
    Sprite& sprite = put({320, 480});
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        sprite.setPicture(cache.add(name, Picture::of(Image(600, 600, Blue))));
        director.draw();
        // Six posters kept together would take six times PosterBytes, so old ones have to be
        // dropped. The bound leaves room for one poster above the budget.
        EXPECT_LE(cache.bytesInUse(), 4 * PosterBytes);
    }
    sprite.setPicture("a");
    EXPECT_EQ(seenAt(320, 480), Blue);
}

TEST_F(Drawing, ShowsAPictureDecodedAheadWholeInTheFirstFrameThatDrawsIt)
{
    // Stripes a pixel wide, which the thumbnail that stands in for a picture being decoded again cannot show.
    Image stripes(600, 600);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x)
            stripes.at(x, y) = x % 2 == 0 ? Red : Blue;
    std::atomic<int> decodings = 0;
    std::atomic<bool> decodedHere = false;
    Picture poster = Picture::of(stripes);
    poster.decode = [&, main = std::this_thread::get_id()] {
        decodedHere = decodedHere || std::this_thread::get_id() == main;
        ++decodings;
        return stripes;
    };
    cache.add("poster", std::move(poster));
    // Waits up to 50 times 20 ms. The number is the total since the start of the test, so the
    // second call passes 2.
    const auto decodeAhead = [&](int decoded) {
        cache.decodeAhead("poster");
        // Its result is handed over just after the decoding returns.
        for (int wait = 0; wait < 50 && decodings < decoded; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    };

    decodeAhead(1);
    Sprite& sprite = put({320, 480}, "poster");
    EXPECT_NE(seenAt(320, 480), seenAt(321, 480));
    EXPECT_FALSE(decodedHere);

    // A frame drawn without the sprite leaves its texture unused, so dropUnused can drop it and
    // the picture must be decoded again.
    sprite.setVisible(false);
    director.draw();
    cache.dropUnused();
    decodeAhead(2);
    sprite.setVisible(true);
    EXPECT_NE(seenAt(320, 480), seenAt(321, 480));
    EXPECT_EQ(decodings, 2);
    EXPECT_FALSE(decodedHere);
}

TEST_F(Drawing, DecodesTheLargePicturesOfAnOpeningScreenSideBySide)
{
    std::atomic<int> started = 0;
    std::atomic<int> decodedHere = 0;
    std::atomic<int> decodedTogether = 0;
    const auto poster = [&, main = std::this_thread::get_id()](const char* name, Pixel colour) {
        Picture picture = Picture::of(Image(600, 600, colour));
        picture.decode = [&, colour, main] {
            decodedHere += std::this_thread::get_id() == main ? 1 : 0;
            ++started;
            // Each decoding waits up to a second for the other to start. Run one after the other,
            // the first would give up with started at 1, and decodedTogether would end at 1
            // instead of 2.
            for (int wait = 0; wait < 100 && started < 2; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            decodedTogether += started >= 2 ? 1 : 0;
            return Image(600, 600, colour);
        };
        cache.add(name, std::move(picture));
    };
    poster("left", Red);
    poster("right", Blue);

    const auto screen = make<Widget>();
    for (const auto& [name, x] : {std::pair("left", 160.0F), std::pair("right", 480.0F)}) {
        const auto image = screen->add<ImageWidget>();
        image->setPicture(name);
        image->setSize({300, 300});
        image->setPosition({x, 480});
    }
    scene->addChild(screen);
    EXPECT_EQ(seenAt(160, 480), Red);
    EXPECT_EQ(seenAt(480, 480), Blue);
    EXPECT_EQ(decodedHere, 0);
    EXPECT_EQ(decodedTogether, 2);
    EXPECT_EQ(started, 2);
}

TEST_F(Drawing, BringsALargePictureBackAStripeAFrameBehindItsThumbnail)
{
    constexpr int Side = 800;
    constexpr std::size_t WholeBytes = std::size_t{Side} * Side * sizeof(Pixel);
    Image stripes(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            stripes.at(x, y) = x % 2 == 0 ? Red : Blue;
    const Picture& poster = cache.add("poster", Picture::of(stripes));
    Sprite& sprite = put({320, 480}, "poster");
    director.draw();
    sprite.setVisible(false);
    director.draw();
    cache.dropUnused();

    sprite.setVisible(true);
    director.draw();
    // Lets the decoding finish, so that the frames counted below do not depend on how fast it is.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<std::size_t> bytesShown;
    for (int frame = 0; frame < 5; ++frame) {
        director.draw();
        // The size tells which texture is shown, as the thumbnail takes fewer bytes than the whole
        // picture.
        bytesShown.push_back(cache.textureOf(poster)->bytes());
    }
    // Three stripes go up behind the thumbnail, which gives way to the whole picture only after the last.
    EXPECT_LT(bytesShown[1], WholeBytes);
    EXPECT_EQ(bytesShown[2], WholeBytes);
    EXPECT_NE(seenAt(320, 480), seenAt(321, 480));
}

TEST(Shrinking, AveragesWhatEachNewPixelCovers)
{
    // Columns of red, blue, red, blue, halved: each new pixel is an even mix. Thirds become halves of the middle one.
    Image stripes(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            stripes.at(x, y) = x % 2 == 0 ? Red : Blue;
    EXPECT_EQ(stripes.shrunk(2, 1).pixels, (std::vector<Pixel>{{128, 0, 128, 255}, {128, 0, 128, 255}}));

    Image thirds(3, 1);
    thirds.pixels = {Red, {0, 0, 0, 0}, Blue};
    // Each new pixel covers one and a half old ones, so red becomes 255 / 1.5 = 170. The
    // transparent middle lowers alpha by the same share.
    EXPECT_EQ(thirds.shrunk(2, 1).pixels, (std::vector<Pixel>{{170, 0, 0, 170}, {0, 0, 170, 170}}));

    const Image grey(960, 1440, {90, 90, 90, 255});
    EXPECT_TRUE(grey.shrunk(640, 960) == Image(640, 960, {90, 90, 90, 255}));
}

TEST_F(Drawing, KeepsTheBackdropsPixelsThatTheFrameShows)
{
    // Two pixels a point: stripes two pixels wide are one on this frame, and as sharp as they were.
    constexpr int Width = 1200;
    constexpr int Height = 800;
    Image stripes(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            stripes.at(x, y) = x / 2 % 2 == 0 ? Red : Blue;
    Picture backdrop = Picture::of(stripes, 2);
    backdrop.opaque = true;
    cache.add("stripes", std::move(backdrop));
    put({320, 480}, "stripes");

    director.setFrameSize(DesignSize);
    // The backdrop is 600 points wide around x = 320, so its left edge is at 20. Point 20 shows
    // pixels 0 and 1, which are red, and point 21 shows pixels 2 and 3, which are blue.
    EXPECT_EQ(seenAt(20, 480), Red);
    EXPECT_EQ(seenAt(21, 480), Blue);
    EXPECT_EQ(cache.bytesInUse(), std::size_t{Width / 2} * (Height / 2) * sizeof(Pixel));

    // On a frame twice as sharp, every pixel is drawn again.
    director.setFrameSize({2 * DesignSize.width, 2 * DesignSize.height});
    director.screenshot();
    EXPECT_EQ(cache.bytesInUse(), std::size_t{Width} * Height * sizeof(Pixel));
    // The director is shared with the tests that follow, so its frame size is put back.
    director.setFrameSize(DesignSize);
}

TEST_F(Drawing, TextWrapsAndShrinksIntoItsBoxWhateverItsBytes)
{
    // The fourth text ends after two of a character's three bytes. The last begins with bytes that
    // cannot begin a character and ends in empty lines.
    for (const char* text : {"A few ordinary words to be wrapped", "Unbreakablewordofgreatlength",
                             "\u97F3\u697D\u97F3\u697D\u97F3\u697D\u97F3\u697D", "cut off \xE9\x9F", "\xFF\x80\n\n"}) {
        Label& label = put<Label>({320, 480}, text);
        label.setBox({120, 60});
        EXPECT_LE(label.textSize().width, 120) << text;
        EXPECT_LE(label.textSize().height, 66) << text;
    }
    director.draw();
}

} // namespace qen
