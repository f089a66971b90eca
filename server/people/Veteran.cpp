/*
 * Builds one well-advanced hero through the same helpers that ordinary play would use, such as
 * grant, learnSkill and sendMail. addVeteran drives it all: it picks a nickname, creates a
 * newcomer, raises and equips it, and then hands it from one local step to the next. The steps
 * share nothing but the hero, so what one leaves there is what the next finds. Amounts and
 * contents come from the hero's tables, so new records turn up here without a change to the code.
 */
#include "server/people/Veteran.h"

#include "server/frame/Feature.h"
#include "server/hero/Gear.h"
#include "server/hero/Learning.h"
#include "server/hero/Mailbox.h"
#include "server/hero/Rewards.h"
#include "server/hero/Stones.h"
#include "server/people/Career.h"
#include "server/people/Newcomer.h"
#include "server/people/Nicknames.h"

namespace qen::server {
namespace {

constexpr const char* Nickname = "Encore";
constexpr int Level = 40;
constexpr int VipLevel = 6;
constexpr int WorldsCleared = 2;
// Also the bound in learnMoreSkills, so a change here moves the skills learnt along with the gear.
constexpr int GearQuality = 4;
constexpr int ScoreShare = 84;

// Works for any table whose records have a code, and grants the same amount of each one.
template <typename Record>
void grantEach(Hero& hero, ItemType type, const Table<Record>& table, int amount)
{
    for (const Record& record : table)
        grant(hero, SubItem{type, record.code, amount});
}

void fillBag(Hero& hero)
{
    const Tables& tables = hero.tables;
    grant(hero, {some(ItemType::Coins, 500'000), some(ItemType::Cny, 5000), some(ItemType::Mgp, 30'000),
                 some(ItemType::Sbp, 40), some(ItemType::Fbp, 1200), some(ItemType::WhitePowder, 2000),
                 some(ItemType::GoldenPowder, 300), some(ItemType::Sign1, 2), some(ItemType::Sign2, 2),
                 some(ItemType::Sign3, 2), some(ItemType::Bag, 30)});
    grantEach(hero, ItemType::Equipment, tables.m_equipmentMap, 1);
    grantEach(hero, ItemType::SkillBook, tables.m_skillBookMap, 3);
    grantEach(hero, ItemType::MonsterSoul, tables.m_monsterSoulMap, 40);
    grantEach(hero, ItemType::Case, tables.m_treasureBoxMap, 5);
    grantEach(hero, ItemType::Key, tables.m_treasureKeyMap, 3);
    grantEach(hero, ItemType::Almighty, tables.m_alimightyMap, 2);
    grantEach(hero, ItemType::PowerMedicine, tables.m_powerMedicineMap, 3);
    grantEach(hero, ItemType::SoulStone, tables.m_soulStoneMap, 1);

    // Every other stack is enough to merge.
    bool isEnough = true;
    // Starting with enough, sizes of 10, 20 and 30 give stacks of 11, 1 and 31: one more than the
    // size, then a single piece.
    for (const Fragment& fragment : tables.m_fragmentMap) {
        grant(hero, SubItem{ItemType::Fragment, fragment.code, isEnough ? fragment.size + 1 : 1});
        isEnough = !isEnough;
    }
}

/// The first slot of every worn piece that has one open.
void mountStones(Hero& hero)
{
    for (const Id id : hero.state<Gear>().worn) {
        // A worn id without a piece is a server fault, not something to pass over.
        Piece& piece = found(findPiece(hero, id), ServerFault);
        const Equipment& record = hero.tables.m_equipmentMap[piece.code];
        // The two emptiness checks must come before front(). A first threshold of 3 with an attach
        // of 2 means the slot is still closed.
        if (record.slot.empty() || record.attachList.empty() || record.attachList.front() > piece.attach)
            continue;
        // The first stone of the right effect wins: once the slot holds its id, it is no longer 0
        // and later matches fall through.
        for (const SoulStone& stone : hero.tables.m_soulStoneMap) {
            if (stone.effectType == record.slot.front() && piece.slots.front() == 0)
                piece.slots.front() = addStone(hero, stone.code).id;
        }
    }
}

/// The lesser skills, which leaves some to be learnt.
void learnMoreSkills(Hero& hero)
{
    for (const SkillCate& category : hero.tables.m_skillCateMap) {
        if (category.belong == 0 && category.qlty < GearQuality)
            learnSkill(hero, category.initSkill);
    }
}

void fillMailbox(Hero& hero)
{
    const auto send = [&](int daysAgo, const char* title, const char* content, std::vector<SubItem> items) -> Mail& {
        // The mail is sent as of now and then moved back by whole days. The reference lets the
        // caller mark it as read.
        Mail& mail = sendMail(hero, title, content, std::move(items));
        mail.sentAt -= daysAgo * Day;
        return mail;
    };
    send(9, "Noise complaint",
         "The residents of Echo Alley complain that your last battle ended too soon. Please come back and be loud.", {})
        .isRead = true;
    send(4, "Found after the show", "We swept under the stage at [#38C7FF]The Blue Lounge[#]. These must be yours.",
         {some(ItemType::Coins, 8000), some(ItemType::Mgp, 400)});
    send(1, "Thunder ahead",
         "Two worlds sing again! Lord Tacet has withdrawn to [#FFEA00]Thunder Heights[#]. Take these for the climb.",
         {some(ItemType::Cny, 200), {ItemType::PowerMedicine, hero.tables.m_powerMedicineMap.back().code, 1}});
}

} // namespace

void addVeteran(Area& area, int account)
{
    // The fixed name may already be in use in this area, and then a free one takes its place.
    const std::string nickname = area.isNicknameTaken(Nickname) ? freeNicknames(area, 1).at(0) : Nickname;
    Hero& hero = addNewcomer(area, account, nickname, 1);
    promote(hero, Level, VipLevel);
    outfit(hero, GearQuality);
    tour(hero, WorldsCleared, ScoreShare);
    // Goes by what is worn at this moment, so it has to follow the outfit. The stones it mounts
    // are apart from those that fillBag grants.
    mountStones(hero);
    learnMoreSkills(hero);
    fillBag(hero);
    fillMailbox(hero);
    // Last, so that the hooks find the hero complete.
    runHooks(&Feature::veteran, hero);
}

} // namespace qen::server
