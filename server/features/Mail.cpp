// The mailbox: its pages, reading, taking what a mail carries, and deleting.
#include "server/frame/Feature.h"
#include "server/hero/Mailbox.h"
#include "server/hero/Rewards.h"
#include "server/hero/Views.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qen::server {
namespace {

// Serves the mails kept in the hero's Mailbox, finding a single one by its id. A mail with items
// not yet taken cannot be deleted and keeps counting on the home screen, even after it was read.
// The hooks at the end fill the box: a welcome with a gift for a newcomer, and a backlog of
// letters from residents for a veteran.
constexpr Rc NoSuchMail{1201};
constexpr Rc NothingToTake{1203};
constexpr Rc ItemsNotTaken{1205};

constexpr int PageSize = 10;
// The size the whole mailbox is filled up to, counting the mails already in it.
constexpr std::size_t VeteranMails = 25;

bool holdsItems(const Mail& mail)
{
    return !mail.items.empty() && !mail.isAccepted;
}

Mail& chosenMail(Call& call)
{
    return found(findById(call.hero.state<Mailbox>().mails, call.params.id("id")), NoSuchMail);
}

Json::Value list(Call& call)
{
    const auto& mails = call.hero.state<Mailbox>().mails;
    // Counts mails, not pages: a start of 10 gives the mails at index 10 to 19, and one past the
    // end gives an empty page.
    const int start = call.params.number("start");
    Json::Value page(Json::arrayValue);
    int index = 0;
    for (const Mail& mail : mails) {
        // The index must advance for every mail, so it is raised in the first condition, which is
        // always evaluated.
        if (index++ >= start && page.size() < PageSize)
            page.append(toJson(mail));
    }
    return object({{"total", mails.size()}, {"mails", page}});
}

Json::Value read(Call& call)
{
    Mail& mail = chosenMail(call);
    mail.isRead = true;
    return toJson(mail);
}

Json::Value accept(Call& call)
{
    Mail& mail = chosenMail(call);
    require(holdsItems(mail), NothingToTake);
    // Taking the items also counts as reading; otherwise the mail would stay in the home screen's
    // counter.
    mail.isRead = mail.isAccepted = true;
    return claimReply(call.hero, mail.items);
}

Json::Value remove(Call& call)
{
    const Mail& mail = chosenMail(call);
    require(!holdsItems(mail), ItemsNotTaken);
    // The id is copied into the lambda, because `mail` refers to the very element being erased and
    // must not be read once that is gone.
    std::erase_if(call.hero.state<Mailbox>().mails, [id = mail.id](const Mail& other) { return other.id == id; });
    return true;
}

void addTips(Hero& hero, Json::Value& counters)
{
    counters["mail"] = std::ranges::count_if(hero.state<Mailbox>().mails,
                                             [](const Mail& mail) { return !mail.isRead || holdsItems(mail); });
}

void welcome(Hero& hero)
{
    sendMail(hero, "Welcome to the stage!",
             fmt::format("The city has been waiting for you, {}. Here is something for the road.\nThere is more: enter "
                         "the gift code [#FFEA00]ENCORE[#] under Events on the home screen.",
                         hero.identity().nickname),
             {some(ItemType::Coins, 1000), some(ItemType::Cny, 20)});
}

/// A hero with a past has fans, enough of them to fill several pages.
void sendFanMail(Hero& hero)
{
    constexpr std::array<std::pair<const char*, const char*>, 7> Letters{{
        {"Bravo from {}", "I was in the front row last night. My ears are still ringing, and I hope they never stop."},
        {"{} has a question", "How do you keep a combo through the [#38C7FF]long notes[#]? My thumbs give up halfway."},
        {"A dare from {}", "I am minding a floor of the [#FFEA00]tower[#] this week. Come up and outplay me."},
        {"Thanks from {}", "Our street has its music back. The baker whistles again. Badly, but we are glad of it."},
        {"{} found your pick", "It was stuck in a Subwoofiend. I am keeping it, and I have had it framed."},
        {"A request from {}", "Please play [#FF4FB8]Glass Rain[#] again. My grandmother slept through the first time."},
        {"{} wants to jam", "Take me along on your next stage. I know three chords and I am not afraid to use them."},
    }};
    auto& mails = hero.state<Mailbox>().mails;
    // Needs at least one mail in the box. Its 40 days keep it older than the letters added below:
    // the 25th is set back by 25 times 31 hours, a little over 32 days.
    mails.back().sentAt -= 40 * Day;
    for (Hero& fan : hero.area.heroes()) {
        if (!fan.isResident() || mails.size() >= VeteranMails)
            continue;
        // The number of mails so far picks the letter, so the seven take turns and neighbours
        // differ.
        const auto& [title, content] = Letters.at(mails.size() % Letters.size());
        const std::string& name = fan.identity().nickname;
        // The title is chosen while running, so fmt cannot check it at compile time and has to be
        // told so.
        Mail& mail = sendMail(hero, fmt::format(fmt::runtime(title), name), fmt::format("{}\n- {}", content, name));
        // Each further letter is set back by another 31 hours, which spreads them over days and
        // over the hours of the day.
        mail.sentAt -= static_cast<Time>(mails.size()) * (Day + 7 * Hour);
        // Read, and sent without items, so the backlog does not light up the mail counter.
        mail.isRead = true;
    }
    // The pages follow the order of the list, so this puts the newest on the first page.
    mails.sort([](const Mail& a, const Mail& b) { return a.sentAt > b.sentAt; });
}

const Feature::Registration Registered({
    .name = "mail",
    .services = {{"mail.list", list}, {"mail.read", read}, {"mail.accept", accept}, {"mail.delete", remove}},
    .tips = addTips,
    .newcomer = welcome,
    .veteran = sendFanMail,
});

} // namespace
} // namespace qen::server
