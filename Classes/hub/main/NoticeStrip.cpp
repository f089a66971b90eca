/*
 * Two labels take turns scrolling through a clipped strip, and a queue feeds them their texts.
 * When a label has run out at the left, showNext() gives it the next text and sends it off again
 * from the right. A label that takes the last text also starts a request, whose reply refills the
 * queue through fillQueue(). The window behind the labels shows while at least one of them carries
 * something other than spaces. setNotice() has to run first, because it makes the window and the
 * labels that the other steps use.
 */
#include "hub/main/NoticeStrip.h"

#include "common_widget/MultiColoredTTF.h"
#include "core/Request.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/io/Clock.h"
#include "engine/ui/Widget.h"

#include <fmt/core.h>

#include <algorithm>

namespace qen {
namespace {

constexpr Rect StripArea{55, 920, 553, 30};
constexpr float FontSize = 20;
constexpr int WindowOpacity = 200;
// Both ends of a run come from this width: a label goes from x = 660 to x = -660, which is 1320
// points or 10 seconds at full speed.
constexpr float LabelWidth = 660;
constexpr float LabelY = 17;
/// Points a second.
constexpr float Speed = 132;
/// The seconds from one label's start to the next one's, so that they never overlap.
constexpr double Headway = LabelWidth / Speed;

constexpr int PlayerNotice = 2;
constexpr int SkillTrigger = 1;

/// Empty for a find whose records are missing.
std::string noticeText(JsonView entry)
{
    if (entry["type"].asInt() != PlayerNotice)
        return entry["content"].asString();

    // A lucky find carries only codes and a nickname. The marquee table supplies the sentence, and
    // the item's name is wrapped in the markup for its quality.
    const Marquee* marquee = tables().m_marqueeMap.find(codeOf(entry));
    if (!marquee)
        return {};
    const ItemType type = marquee->trigger == SkillTrigger ? ItemType::Skill : ItemType::Equipment;
    const ItemFacts item = describeItem(tables(), type, asCode(entry["content"]));
    if (!item.known)
        return {};
    return text(marquee->desc, entry["nick"].asString(),
                text(fmt::format("marquee_qlty_{}", item.qlty)) + item.name + "[#]");
}

} // namespace

NoticeStrip::NoticeStrip() : ClipLayer(StripArea)
{
    setName("pnl_marquee");
}

void NoticeStrip::setNotice()
{
    removeAllChildren();
    // A window for the notices, so that they scroll in and out at its edges; without a notice it is not shown.
    m_window = make<ImageWidget>();
    m_window->setPicture("ui/pill.png");
    m_window->setSize(size());
    m_window->setOpacity(WindowOpacity);
    addChild(m_window, -1);
    for (const float number : {1.0F, 2.0F}) {
        // Read before takeNotice(), which removes the front entry and may leave the queue empty.
        const bool hasNotice = !m_queue.empty();
        const auto label = add<MultiColoredTTF>(takeNotice(), FontSize, Size{LabelWidth, FontSize});
        label->setColor(Color::hex(0xc8dbff));
        // An empty label hurries across, to come back with the first notice.
        scroll(*label, number * LabelWidth, (number + 1) * (hasNotice ? LabelWidth / Speed : 2));
    }
    showWindow();
}

void NoticeStrip::showWindow()
{
    bool hasNotice = false;
    for (const NodePtr& child : children())
        if (const auto* label = dynamic_cast<const MultiColoredTTF*>(child.get()))
            hasNotice = hasNotice || label->shownText().find_first_not_of(' ') != std::string::npos;
    m_window->setVisible(hasNotice);
}

void NoticeStrip::scroll(MultiColoredTTF& label, float fromX, float seconds)
{
    label.setPosition(fromX, LabelY);
    label.runAction(sequence(moveTo(seconds, {-LabelWidth, LabelY}), call([this, &label] { showNext(label); })));
}

void NoticeStrip::showNext(MultiColoredTTF& label)
{
    const double now = Clock::monotonicSeconds();
    // A label that comes back too early starts further right instead of pausing. If the last start
    // was 2 seconds ago, it waits 3: it starts at 660 + 396 = 1056 and takes 13 seconds, still at
    // 132 points a second.
    const auto wait = static_cast<float>(std::max(0.0, m_lastStart + Headway - now));
    m_lastStart = now;
    label.setColoredString(takeNotice());
    scroll(label, LabelWidth + Speed * wait, wait + 2 * LabelWidth / Speed);
    showWindow();
    if (m_queue.empty())
        fetchNotices();
}

std::string NoticeStrip::takeNotice()
{
    if (m_queue.empty())
        return {};
    std::string notice = std::move(m_queue.front());
    m_queue.pop_front();
    return notice;
}

void NoticeStrip::fetchNotices()
{
    Request("marquee.info")
        .silent()
        .onFailure([this](const Reply&) { fillQueue(); })
        .send(this, [this](const Reply& reply) {
            // Kept after use, so that a later request that fails can queue the same notices again.
            m_notices = reply.data().value();
            fillQueue();
        });
}

void NoticeStrip::fillQueue()
{
    // The whole list goes in twice, as A B A B, which halves the requests. Before any reply there
    // is one blank a round instead: it counts as an entry, so it puts off the next request, but
    // leaves the window hidden.
    for (int round = 0; round < 2; ++round) {
        if (m_notices.isNull())
            m_queue.emplace_back(" ");
        for (const JsonView entry : JsonView(m_notices))
            if (std::string notice = noticeText(entry); !notice.empty())
                m_queue.push_back(std::move(notice));
    }
}

void NoticeStrip::clear()
{
    m_notices = {};
    m_queue.clear();
}

} // namespace qen
