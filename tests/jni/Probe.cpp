// Linked with the library's own objects, to do on the test's word what only a long game would bring about.
#include "core/Roles.h"
#include "core/Utility.h"
#include "core/platform/CUnionSDK.h"
#include "core/platform/GamePlatform.h"
#include "core/screen/SceneManager.h"
#include "engine/io/Json.h"
#include "engine/io/Sound.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "jni/Java.h"

using namespace qen;

namespace {

/// Has one text field, in the upper half of the screen, and tells the host whatever it hears.
class EchoScene : public GameLayer, public LoginListener {
public:
    // Builds the layout from JSON given here, so no layout file is needed. It has to run before
    // the scene is paused, as the pause reads the field by its name.
    void init() override
    {
        const auto description = parseJson(R"({"children": [
            {"is": "field", "name": "nickname", "at": [320, 800], "size": [400, 60]}]})");
        m_layout = add<Layout>(LayoutLibrary::getInstance().describe(*description));
    }

    void tokenLogin(const std::string& token, const std::string& userId) override
    {
        // Puts everything heard into one string for the host. Token "t" and user "7" come back as
        // "user 7 token t on", followed by the platform's id, so swapped arguments would show.
        GamePlatform::callEnterGame("user " + userId + " token " + token + " on " + GamePlatform::getPlatformID());
    }
    void loginErr() override { GamePlatform::callEnterGame("login error"); }
    // Sends back what has been typed, which lets the host check its text input by pausing the
    // game.
    void onPause() override { GamePlatform::callEnterGame(m_layout->field("nickname").text()); }

private:
    std::shared_ptr<Layout> m_layout;
};

} // namespace

extern "C" {

JNIEXPORT void Java_com_tavex_qen_BridgeTest_showEchoScene(JNIEnv*, jclass)
{
    scenes().popAllScene();
    // Registered before the switch, because the switch finds the scene by this name.
    scenes().registerScene("LoginScene", make<EchoScene>(), false);
    scenes().replaceScene("LoginScene");
}

JNIEXPORT void Java_com_tavex_qen_BridgeTest_callPlatform(JNIEnv*, jclass)
{
    GamePlatform::login3Platform();
    // Carries the host's answer back to it: yes arrives as level 7, no as level 0.
    GamePlatform::callLevelUp(GamePlatform::callOnStartGame() ? 7 : 0);
    GamePlatform::onUserCenter();
    // Chinese characters, a multiplication sign and a semicolon must all cross the bridge
    // unchanged.
    GamePlatform::pay(3, 30, "钻石 ×300", "order-1;x");
    // With the screen's density as the host has told it.
    GamePlatform::openURL(GamePlatform::getMac() + "/" + GamePlatform::getStrGameVersion() + "/" +
                          std::to_string(static_cast<int>(Director::getInstance().view().dotsPerInch)));
}

JNIEXPORT void Java_com_tavex_qen_BridgeTest_callUnionSdk(JNIEnv*, jclass)
{
    using unionsdk::CUnionSDK;
    CUnionSDK::doInit();
    CUnionSDK::doShowAppBBS();
    // Every argument differs, so the host can tell when two have changed places.
    CUnionSDK::doPayment("a", "b", 1, 2, {"c", "d", "e", "f", "g"});
    CUnionSDK::doReportRoleInfo({"a", "b", "c", "d", "e"});
    // Both answers come back in one word: "login only" needs a yes to the first and a no to the
    // second.
    CUnionSDK::doShowFloatButton(CUnionSDK::hasLogin() && !CUnionSDK::hasAppBBS() ? "login only" : "wrong");
}

JNIEXPORT void Java_com_tavex_qen_BridgeTest_playSounds(JNIEnv*, jclass)
{
    Sound::playMusic("mu_bg_operator.mp3", Sound::Repeat::Loop);
    // The music is stopped only if it is reported as playing, so the host sees no stop when that
    // report is wrong.
    if (Sound::isMusicPlaying())
        Sound::stopMusic();
    Sound::playEffect("ef_level_up.mp3");
}

JNIEXPORT void Java_com_tavex_qen_BridgeTest_playSong(JNIEnv* env, jclass, jstring path)
{
    // The path is turned from Java's string into the game's text first.
    Utility::playBackgroundMusic(Java::toText(env, path));
}

JNIEXPORT jdouble Java_com_tavex_qen_BridgeTest_songTime(JNIEnv*, jclass)
{
    // Lets the host follow the song that the call above has started.
    return Utility::getCurrentMusicTime();
}

} // extern "C"
