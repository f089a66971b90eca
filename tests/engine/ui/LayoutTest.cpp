/*
 * Builds layouts from JSON text and checks where their widgets end up and how they answer touches,
 * typing and timelines. LayoutFile is another name for StageTest, whose stage() builds a layout
 * and whose m_missing gathers the reports of mistakes. LayoutTouch adds a layout of overlapping,
 * clipped and scrolling widgets whose tap handlers write their names into a log, which events()
 * hands over and empties.
 */
#include "engine/io/Files.h"
#include "engine/render/OffscreenContext.h"
#include "engine/ui/Keyboard.h"
#include "tests/support/StageTest.h"

namespace qen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LayoutFile = StageTest;

TEST_F(LayoutFile, StylesBringPropertiesChildrenAndParameters)
{
    LayoutLibrary::getInstance().setTranslator([](const std::string& key) { return "<" + key + ">"; });
    const auto ui = stage(R"({"children": [{"is": "popup", "name": "box", "size": [400, 300], "$title": "hello",
        "children": [{"is": "button_gold", "name": "ok", "at": ["100%-100", 50], "width": 120, "text": "yes"}]}]})");

    EXPECT_EQ(ui->label("box/lbl_title").text(), "<hello>");
    EXPECT_EQ(ui->node("lbl_title").position(), Vec2(200, 260));
    EXPECT_EQ(ui->button("ok").shownText(), "<yes>");
    EXPECT_EQ(ui->button("ok").picture().name, "ui/button_gold.png");
    // The box, 400 by 300 in the middle of 640 by 960, begins at (120, 330). The button's centre
    // is 400 - 100 = 300 and 50 inside it, so at (420, 380), from which half of 120 by 66 is taken
    // off.
    EXPECT_EQ(ui->node("ok").worldBounds(), (Rect{360, 347, 120, 66}));
    EXPECT_THAT(m_missing, IsEmpty());
}

TEST_F(LayoutFile, EveryShippedStyleBuilds)
{
    const Json::Value sheet = loadJsonResource("styles.json", "layout");
    for (const auto& style : JsonView(sheet)["styles"].keys())
        stage(R"({"children": [{"is": ")" + style + R"("}]})");
    EXPECT_THAT(m_missing, IsEmpty());
}

TEST_F(LayoutFile, MistakesAreReportedAndHarmless)
{
    const auto ui =
        stage(R"({"children": [{"is": "nonsense", "name": "a"}, {"name": "b", "colour": 1, "fill": "#12"}]})");
    // The unknown style still gives a node called "a", so asking for it as a label is a mistake of
    // kind, and the answer can be used all the same.
    ui->label("a").setText("a panel is no label");
    ui->onTap("b/absent", [] {});
    ui->playTimeline("absent");
    m_scene->add<Layout>("absent.json");

    EXPECT_THAT(m_missing, ElementsAre(HasSubstr("nonsense"), HasSubstr("colour"), HasSubstr("#12"), HasSubstr("kind"),
                                       HasSubstr("b/absent"), HasSubstr("timeline"), HasSubstr("absent.json")));
}

TEST_F(LayoutFile, ARowClosesUpOverHiddenChildren)
{
    const auto ui = stage(R"({"children": [{"rect": [0, 0, 400, 100], "row": 20,
        "children": [{"is": "slot", "name": "slot%d", "repeat": [1, 3]}]}]})");
    // Three slots of 80 with gaps of 20 take 280 of the 400, so they start at 60. The two left
    // after hiding take 180 and start at 110.
    EXPECT_EQ(ui->node("slot1").bounds().center(), Vec2(100, 50));

    ui->hide("slot2");
    wait(Director::FrameInterval);
    EXPECT_EQ(ui->node("slot1").bounds().center(), Vec2(150, 50));
    EXPECT_EQ(ui->node("slot3").bounds().center(), Vec2(250, 50));
}

TEST_F(LayoutFile, ACloneIsAsDescribedAndAMountedNodeReplacesTheLast)
{
    const auto ui = stage(R"({"children": [{"name": "row", "size": ["50%", 80], "hidden": true,
        "children": [{"is": "label", "name": "title", "literal": "first"}]}]})");
    ui->setText("title", 7);
    const WidgetPtr row = ui->widget("row").clone();
    // Neither the hidden mark nor the text set above reaches the clone.
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->size(), (Size{320, 80}));
    EXPECT_EQ(row->label("title").text(), "first");

    const auto old = make<Node>();
    ui->mount("row", old);
    ui->mount("row", row);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(row->worldBounds().center(), ScreenCenter);
    // The clone is mounted inside the row and brings a second title, which lies deeper than the
    // row's own.
    EXPECT_EQ(ui->label("title").text(), "7") << "the nearest match wins";
}

TEST_F(LayoutFile, AReplayedTimelineStartsFromTheSamePlace)
{
    const auto ui = stage(R"({"children": [{"name": "dot", "at": [100, 100], "size": [2, 2]}],
                              "timelines": {"go": {"dot": {"x": "0: 0, 1: 60"}}}})");
    int ends = 0;
    ui->playTimeline("go", 1, [&] { ends += 10; });
    wait(0.5F);
    EXPECT_NEAR(ui->node("dot").position().x, 130, 0.1);
    // The second run starts again at 100, not at 130, and covers its 60 in half a second at double
    // speed. The first run's callback is never called, or ends would be 11.
    ui->playTimeline("go", 2, [&] { ++ends; });
    wait(0.5F);
    EXPECT_EQ(ui->node("dot").position(), Vec2(160, 100));
    EXPECT_EQ(ends, 1);
}

TEST_F(LayoutFile, AFieldTakesWholeCharactersUpToItsLimit)
{
    const auto ui = stage(R"({"children": [{"is": "field", "name": "name", "maxLength": 3}]})");
    Keyboard& keyboard = Keyboard::getInstance();
    std::vector<bool> hostCalls;
    keyboard.setHost([&](bool open) { hostCalls.push_back(open); });

    keyboard.insert("lost");
    tap(ScreenCenter);
    // The literal is split because b would be read as another digit of the escape. The tab and the
    // broken byte are dropped, and c is over the limit of three characters.
    keyboard.insert("a\t\xFF"
                    "b音c");
    EXPECT_EQ(ui->field("name").text(), "ab音");
    keyboard.deleteBackward();
    EXPECT_EQ(ui->field("name").text(), "ab");
    ui->removeFromParent();
    EXPECT_THAT(hostCalls, ElementsAre(true, false));
    // The host refers to a local vector, and the keyboard outlives this test.
    keyboard.setHost({});
}

TEST_F(LayoutFile, TheGalleryDrawsWithNothingMissing)
{
    const OffscreenContext context;
    ASSERT_TRUE(context.isCurrent());
    const auto ui = stage(Files::read(Files::installDir() + "tests/gallery.json").value());
    ui->button("tab_main").setActive(false);
    ui->button("btn_greyed").setActive(false);
    down(ui->node("btn_pressed").worldBounds().center());

    const Image picture = Director::getInstance().screenshot();
    picture.savePng(Files::installDir() + "gallery.png");
    EXPECT_THAT(m_missing, IsEmpty());
    const Rect gold = ui->node("btn_main").worldBounds();
    // Rows of the picture count from the top, y of the layout from the bottom.
    const Pixel pixel = picture.at(static_cast<int>(gold.x) + 10, picture.height - static_cast<int>(gold.center().y));
    EXPECT_GT(pixel.r, pixel.b + 100);
}

class LayoutTouch : public StageTest {
protected:
    LayoutTouch()
    {
        for (const std::string name : {"under", "over", "clipped", "in_list"})
            m_ui->onTap(name, [this, name] { m_events.push_back(name); });
    }

    std::vector<std::string> events() { return std::exchange(m_events, {}); }

    // "under" and "over" share x from 100 to 200, and "over" comes later, so it lies on top.
    // "clipped" is 300 wide in a panel that shows only 100 of it.
    std::shared_ptr<Layout> m_ui = stage(R"({"children": [
        {"is": "button", "name": "under", "rect": [0, 0, 200, 200]},
        {"name": "group", "children": [{"is": "button", "name": "over", "rect": [100, 0, 200, 200]}]},
        {"rect": [0, 300, 100, 100], "clip": true, "children": [{"name": "clipped", "rect": [0, 0, 300, 100]}]},
        {"is": "scroll", "name": "list", "rect": [0, 500, 300, 200], "children": [
            {"is": "button", "name": "in_list", "rect": [0, 0, 300, 200]}, {"rect": [0, -600, 300, 200]}]}]})");
    std::vector<std::string> m_events;
};

TEST_F(LayoutTouch, GoesToTheTopmostWidgetThatCanBeSeenAndTouched)
{
    tap({150, 100});
    m_ui->hide("group");
    tap({150, 100});
    m_ui->button("under").setActive(false);
    tap({150, 100});
    tap({200, 350});
    tap({50, 350});
    EXPECT_THAT(events(), ElementsAre("over", "under", "clipped"));
}

TEST_F(LayoutTouch, IsCancelledByLeavingTheWidgetOrByDraggingItsList)
{
    // Stays inside the button, so the tap counts; the next drag ends at y = 250, beyond the
    // button's edge at 200.
    drag({20, 100}, {80, 100});
    drag({20, 100}, {20, 250});
    EXPECT_THAT(events(), ElementsAre("under"));

    // All three drags stay on the button, yet only one of them counts as a tap.
    drag({100, 600}, {110, 590});
    drag({100, 600}, {111, 600});
    drag({100, 520}, {100, 680}, 0.2F);
    EXPECT_THAT(events(), ElementsAre("in_list"));
    wait(5);
    // The content is 800 high in a view of 200, so it starts at -600, and the drag covers 160.
    EXPECT_GT(m_ui->scroll("list").contentOffset().y, -450) << "the drag and its glide moved the list";
}

TEST_F(LayoutTouch, TakesOneFingerAtATime)
{
    down({50, 100}, 1);
    down({250, 100}, 2);
    up({250, 100}, 2);
    up({50, 100}, 1);
    EXPECT_THAT(events(), ElementsAre("under"));
}

TEST_F(LayoutTouch, DoesNothingForAWidgetThatWentAwayUnderTheFinger)
{
    down({50, 100});
    m_ui->node("under").removeFromParent();
    up({50, 100});
    tap({250, 100});
    EXPECT_THAT(events(), ElementsAre("over"));
}

TEST_F(LayoutTouch, ACallbackMayCloseItsOwnScreen)
{
    // Leaves the scene as the layer's owner and the layer as the layout's, so that nothing in the
    // test keeps the screen alive.
    const std::weak_ptr<Node> screen = [this] {
        const auto layer = m_scene->add<Layer>();
        layer->addChild(std::exchange(m_ui, nullptr));
        return layer;
    }();
    auto& ui = static_cast<Layout&>(*screen.lock()->children().front());
    ui.onTap("over", [&] {
        screen.lock()->removeFromParent();
        EXPECT_FALSE(screen.expired()) << "the screen outlives its callback";
    });
    tap({250, 100});
    EXPECT_TRUE(screen.expired());
}

TEST_F(LayoutTouch, TellsWhetherATapWouldReachANode)
{
    // Only x from 0 to 100 of the widget shows, so the answer is the centre of that part, not of
    // the whole.
    EXPECT_EQ(tapPointOf(m_ui->node("clipped")), Vec2(50, 350));
    m_ui->button("in_list").setActive(false);
    EXPECT_FALSE(tapPointOf(m_ui->node("in_list")));

    EXPECT_TRUE(tapPointOf(m_ui->node("over")));
    stage(R"({"children": [{"touch": true}]})");
    EXPECT_FALSE(tapPointOf(m_ui->node("over")));
}

} // namespace
} // namespace qen
