/*
 * Lets the player choose between two portraits, type or roll a name, and create the hero with
 * both. Buttons and swipes all go through setBtnStatus, which keeps m_sex and the portraits in
 * step. Rolled names come from a stock that one request fills and each roll shortens. While
 * m_creating is set no second creation is sent; a refusal leaves the player here, and success
 * leads to the hub or the opening story.
 */
#include "login/RegisterScene.h"

#include "core/Features.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "engine/io/Settings.h"
#include "login/LoginScene.h"

#include <algorithm>

namespace qen {
namespace {

constexpr int SwipePriority = 10;
constexpr int WidgetPriority = -10;
constexpr float SwipeDistance = 200;

constexpr float SwapTime = 0.3F;
constexpr float BackScale = 0.6F;
const Vec2 FrontPlace{345, 510};
const Vec2 BackPlace{155, 590};

void bringForward(Node& portrait)
{
    portrait.setColor(White);
    portrait.setZOrder(2);
    // The start pose is set outright, so a portrait caught in the middle of a swap jumps to its
    // starting place before it moves.
    portrait.setPosition(BackPlace);
    portrait.setScale(BackScale);
    portrait.runAction(spawn(bezierTo(SwapTime, {385, 735}, {567, 452}, FrontPlace), scaleTo(SwapTime, 1)), "swap");
}

void sendBack(Node& portrait)
{
    portrait.setColor({127, 127, 127});
    portrait.setZOrder(1);
    portrait.setPosition(FrontPlace);
    portrait.setScale(1);
    portrait.runAction(spawn(bezierTo(SwapTime, {187, 310}, {-15, 580}, BackPlace), scaleTo(SwapTime, BackScale)),
                       "swap");
}

Action wobble()
{
    // The four turns add up to zero, so the button is upright again before each pause and does not
    // drift. One round lasts 1.2 seconds: twice 0.4 of turning, then 0.4 of rest.
    const Action thereAndBack =
        sequence(rotateBy(0.1F, 45), rotateBy(0.1F, -45), rotateBy(0.1F, -45), rotateBy(0.1F, 45));
    return forever(sequence(repeat(thereAndBack, 2), delay(0.4F)));
}

/// Cuts the name off at the first character of four bytes, such as an emoji.
std::string withoutLongCharacters(std::string name)
{
    // In UTF-8 a byte from 0xF0 up opens a character of four bytes. It is compared as unsigned,
    // since a signed char could never reach that value. What follows the character goes too: "ab",
    // an emoji and "cd" leave "ab".
    name.erase(std::ranges::find_if(name, [](unsigned char byte) { return byte >= 0xF0; }), name.end());
    return name;
}

/// The server's refusals of a name that is taken, or that cannot be used.
bool isAboutTheName(int code)
{
    constexpr int NameTaken = 701;
    constexpr int NameInvalid = 703;
    return code == NameTaken || code == NameInvalid;
}

bool isAllowedInName(unsigned char byte)
{
    // Bytes from 128 up belong to UTF-8 characters outside ASCII. Of ASCII, the range also takes
    // in signs between digits and letters, such as ":" and "_", but neither the space nor "-".
    return byte >= 128 || (byte >= '0' && byte <= '{');
}

} // namespace

void RegisterScene::init()
{
    setTouchPriority(SwipePriority);
    setTouchEnabled(true);
}

void RegisterScene::onEnter()
{
    m_ui = add<Layout>("ui_layout_register_login/ui_layout_register.json", WidgetPriority);
    m_ui->onTap("ui_btn_ok", [this] { createHero(); });
    m_ui->onTap("ui_btn_boy_s", [this] { setBtnStatus(Sex::Boy); });
    m_ui->onTap("ui_btn_girl_s", [this] { setBtnStatus(Sex::Girl); });
    m_ui->onTap("ui_btn_getName", [this] { rollName(); });
    m_ui->onTap("ui_input_area", [this] { nameField().openKeyboard(); });
    m_ui->node("ui_btn_getName").runAction(wobble());
    nameField().setFilter([this](std::string name) {
        name = withoutLongCharacters(std::move(name));
        // The comparison comes after the cut, so adding an emoji to a refused name leaves the same
        // name, and its mark stays.
        if (name != m_refusedName)
            markRefusedName({}, {});
        return name;
    });

    m_suggestedNames.clear();
    // If this stayed set from an earlier visit, createHero would ignore every tap.
    m_creating = false;
    markRefusedName({}, {});
    setBtnStatus(Sex::Boy);
}

void RegisterScene::onTouchEnded(const Touch& touch)
{
    nameField().closeKeyboard();
    // A swipe in either direction switches the portrait, but only beyond 200: from x 100 to 350 it
    // does, from 100 to 300 it does not.
    if (std::abs(touch.position.x - touch.start.x) > SwipeDistance)
        setBtnStatus(m_sex == Sex::Boy ? Sex::Girl : Sex::Boy);
}

void RegisterScene::setBtnStatus(Sex sex)
{
    m_sex = sex;
    const bool isBoy = sex == Sex::Boy;
    // Only the buttons ending in "_s" have tap handlers, and the one on show is that of the sex
    // not chosen.
    m_ui->show("ui_btn_boy", isBoy);
    m_ui->show("ui_btn_girl_s", isBoy);
    m_ui->show("ui_btn_girl", !isBoy);
    m_ui->show("ui_btn_boy_s", !isBoy);
    bringForward(m_ui->node(isBoy ? "img_boy" : "img_girl"));
    sendBack(m_ui->node(isBoy ? "img_girl" : "img_boy"));
}

void RegisterScene::rollName()
{
    nameField().closeKeyboard();
    // With no names left the roll is put off: onNames fills the stock and calls this method again.
    if (m_suggestedNames.empty())
        return Request("nickname").send(this, &RegisterScene::onNames);
    nameField().setText(m_suggestedNames.back());
    m_suggestedNames.pop_back();
}

void RegisterScene::onNames(const Reply& reply)
{
    for (const JsonView name : reply.data())
        m_suggestedNames.push_back(name.asString());
    // An empty reply must end here, or rollName and onNames would go on asking each other for
    // names without end.
    if (m_suggestedNames.empty())
        return toast(text("selectNameFailed"));
    rollName();
}

void RegisterScene::createHero()
{
    const std::string nickname = nameField().text();
    if (m_creating)
        return;
    if (nickname.empty())
        return toast(text("empty_nick"));
    if (!std::ranges::all_of(nickname, isAllowedInName))
        return toast(text("char_invalid"));

    m_creating = true;
    // The name and sex are captured as they were sent, because the player can still change both
    // before the reply comes, and onCreated stores them.
    Request("player.create")
        .param("nickname", nickname)
        .param("sex", static_cast<int>(m_sex))
        .paramsFirst()
        .onFailure([this](const Reply&) { m_creating = false; })
        .send(
            this, [this, nickname, sex = m_sex](const Reply& reply) { onCreated(reply, nickname, sex); }, OwnCodes);
}

void RegisterScene::onCreated(const Reply& reply, const std::string& nickname, Sex sex)
{
    // Cleared for a refusal as well, so that the player can correct the name and try again.
    m_creating = false;
    if (!reply.ok()) {
        if (isAboutTheName(reply.code()))
            markRefusedName(nickname, refusalText(reply.code()));
        return toast(refusalText(reply.code()));
    }

    Settings::setInt("sex", static_cast<int>(sex));
    Settings::setString("nickname", nickname);
    if (isSystemOpen(Feature::SkipGuideCombat))
        scenes().replaceScene("MainScene");
    else
        startOpeningStory();
}

void RegisterScene::markRefusedName(const std::string& name, const std::string& reason)
{
    // The toast is gone in a second; the field stays marked until the name in it changes.
    m_refusedName = name;
    m_ui->show("img_name_refused", !name.empty());
    m_ui->show("lbl_name_refused", !name.empty());
    m_ui->setText("lbl_name_refused", reason);
}

} // namespace qen
