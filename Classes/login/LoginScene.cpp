#include "login/LoginScene.h"

#include "battle/story/StoryScene.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "core/dialog/Alerts.h"
#include "core/download/InstalledPackages.h"
#include "core/platform/GamePlatform.h"
#include "core/platform/LoginData.h"
#include "core/platform/StartNotices.h"
#include "core/screen/SceneManager.h"
#include "data/Deployment.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Sound.h"
#include "login/Area.h"
#include "login/StarManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace qen {
namespace {

constexpr std::array AreaButtons{"pnl_server/btn_change", "pnl_server/btn_enter"};
/// The seconds that one step of the title's timeline lasts.
constexpr float TitleUnitTime = 0.106F;

/// What this screen's alerts answer with. The last three send a step that has failed for good once more.
enum class Answer {
    OpenUpdate = 1301,
    GoOn = 1302,
    DownloadAgain = 1303,
    CheckVersionAgain = 1304,
    LogInAgain = 1305,
    AskAreaAgain = 1306,
    NoticeRead = 1307
};

constexpr auto ConfigPackage = "config";
constexpr int FirstGuideStep = 101;
const Vec2 TitlePosition{320, 710};

/// "1.2.3" is 10203.
double versionNumber(const std::string& version)
{
    double number = 0;
    std::istringstream parts(version);
    for (std::string part; std::getline(parts, part, '.');)
        number = number * 100 + toInt(part);
    return number;
}

/// Another service on the game server's host: its address with `name` in place of the closing "api".
std::string besideGameApi(std::string_view name)
{
    const std::string& api = LoginData::getInstance().getDMGame();
    return api.substr(0, api.rfind('/') + 1) + std::string(name);
}

/// Whether a text from the server can go into an address or a request body as it is: printable ASCII, without what
/// would end the value or the address, and without a space. Anything else would make every later request fail, and
/// Retry could never get through.
bool fitsInRequests(const std::string& text, std::string_view alsoRefused = {})
{
    const auto fits = [alsoRefused](char c) {
        return c > ' ' && c < '\x7F' && std::string_view("&#?%").find(c) == std::string_view::npos &&
               alsoRefused.find(c) == std::string_view::npos;
    };
    return !text.empty() && std::ranges::all_of(text, fits);
}

/// A step that failed and was retried with success leaves its alert behind.
void closeFailureAlert()
{
    if (const auto alert = scenes().getRegisterScene<PopLayer>("AlertDialogLayer"))
        alert->close();
}

/// The area service is not the game's, and may answer with codes that have no text of their own.
std::string areaRefusalText(int code)
{
    return code == 0 ? "login failed!" : refusalText(code);
}

} // namespace

void LoginScene::init()
{
    srand48(Utility::getUnixTime() / 1000);
}

void LoginScene::onEnter()
{
    Sound::playMusic("mu_bg_operator.mp3", Sound::Repeat::Loop);
    m_ui = add<Layout>("ui_layout_register_login/ui_layout_login.json");
    m_ui->playTimeline("Animation0", 1 / TitleUnitTime);
    m_ui->onTap("pnl_server/btn_change", [this] { openAreaList(); });
    m_ui->onTap("pnl_server/btn_enter", [this] { enterArea(); });
    // The area buttons wait for the area that the server suggests.
    for (const char* button : AreaButtons)
        m_ui->node(button).setTouchEnabled(false);
    setTouchEnabled(false);

    m_loggingIn = m_busy = false;
    if (m_heartBeat)
        m_heartBeat->stopBeat();
    m_downloader = std::make_unique<AssetsManagerEx>();
    // Nothing is being unpacked now.
    InstalledPackages::sweep(Files::writableDir());

    if (GamePlatform::isUpdateEnable())
        checkVersion();
    else
        startLogin();
}

void LoginScene::onExit()
{
    unscheduleAll();
    removeAllChildren();
    m_downloader.reset();
}

void LoginScene::onPopBack(const Value& result)
{
    if (result.size() > 2)
        chooseArea(result[2].asJson());
    else if (result == Answer::OpenUpdate)
        openUpdate();
    else if (result == Answer::GoOn || result == Answer::NoticeRead)
        startLogin();
    else if (result == Answer::DownloadAgain)
        downloadRes();
    else if (result == Answer::CheckVersionAgain)
        checkVersion();
    else if (result == Answer::LogInAgain)
        logInAgain();
    else if (result == Answer::AskAreaAgain)
        askLastArea();
    else if (result.isNull() && m_areaRefusal && !scenes().hasPopup())
        // The notice board has closed over an area list that the server has refused.
        showAlertDialog(areaRefusalText(*std::exchange(m_areaRefusal, std::nullopt)), AlertOk, Answer::AskAreaAgain);
}

void LoginScene::checkVersion()
{
    Request::post(areaService("version"), "platformId=" + GamePlatform::getPlatformID())
        .onFailure([](const Reply&) { showAlertDialog("Can't check version!", AlertOk, Answer::CheckVersionAgain); })
        .send(this, &LoginScene::onVersion);
}

void LoginScene::onVersion(const Reply& reply)
{
    closeFailureAlert();
    const std::string installed = GamePlatform::getStrGameVersion();
    const std::string current = reply.data()["current"].asString();
    if (current == "0" || current == installed)
        return startLogin();

    m_updateUrl = reply.data()["url"].asString();
    const bool mustUpdate = versionNumber(installed) < versionNumber(reply.data()["min"].asString());
    showAlertDialog(text("have_new_version"), mustUpdate ? AlertOk : AlertOkCancel, Answer::OpenUpdate, Answer::GoOn);
}

void LoginScene::openUpdate()
{
    GamePlatform::openURL(m_updateUrl);
    m_loggingIn = false;
    m_busy = true;
    checkVersion();
}

void LoginScene::startLogin()
{
    // What was found damaged or lost at start-up is told before a login can make anything for this device.
    if (const auto notice = StartNotices::next())
        return showAlertDialog(text(notice->key, notice->argument), AlertOk, Answer::NoticeRead, Answer::NoticeRead);
    m_busy = false;
    setTouchEnabled(true);
    m_ui->hide("ui_text_loading");
    if (m_loggingIn)
        return;

    const LoginData& login = LoginData::getInstance();
    if (login.is3Platform())
        return GamePlatform::login3Platform();
    logIn(Request::post(login.getDMCheck(),
                        fmt::format("username={}&userpwd={}&platformId={}", login.getMac(),
                                    Deployment::getInstance().devicePassword, GamePlatform::getPlatformID())));
}

void LoginScene::tokenLogin(const std::string& token, const std::string& userId)
{
    if (m_loggingIn || !isOnStage())
        return;
    m_token = token;
    m_userId = userId;
    GamePlatform::setRoleID(userId);

    const LoginData& login = LoginData::getInstance();
    logIn(
        Request::post(login.getData("token.auth"), fmt::format("uid={}&mac={}&token={}&platformId={}", userId,
                                                               login.getMac(), token, GamePlatform::getPlatformID())));
}

void LoginScene::onTouchEnded(const Touch&)
{
    if (!m_busy && GamePlatform::callOnStartGame())
        tokenLogin(m_token, m_userId);
}

void LoginScene::logIn(Request request)
{
    m_loggingIn = true;
    // The login is still under way while the protocol offers to retry it; the alert's OK gives it up and starts anew.
    request.onFailure([](const Reply&) { showAlertDialog("login failed!", AlertOk, Answer::LogInAgain); })
        .send(this, &LoginScene::onLoggedIn);
}

void LoginScene::logInAgain()
{
    m_loggingIn = false;
    startLogin();
}

void LoginScene::onLoggedIn(const Reply& reply)
{
    closeFailureAlert();
    // A session that no request can carry has ended before it began: the player logs in afresh.
    if (!fitsInRequests(reply.data().asString())) {
        m_loggingIn = false;
        return showAlertDialog(text("relogin31"), AlertRelogin);
    }
    game().setSid(reply.data().asString());
    askLastArea();
}

void LoginScene::askLastArea()
{
    m_areaRefusal.reset();
    Request::get(areaQuery("last") + "&ctid=" + GamePlatform::getTestAreaID())
        .onFailure([](const Reply&) { showAlertDialog("login failed!", AlertOk, Answer::AskAreaAgain); })
        .send(this, &LoginScene::onLastArea, OwnCodes);
}

void LoginScene::onLastArea(const Reply& reply)
{
    closeFailureAlert();
    // Where the last area is none (0, or not an area at all) the server's top area is suggested.
    const JsonView lastArea = reply.data()["lastArea"];
    const JsonView suggested = isArea(lastArea) ? lastArea : reply.data()["topArea"];
    if (!reply.ok() || !isArea(suggested)) {
        // Without an area to enter, Play could only be refused: the player hears so and asks again.
        m_areaRefusal = reply.code();
    } else {
        m_areaCount = reply.data()["total"].asInt();
        m_suggestedArea = suggested.value();
        chooseArea(m_suggestedArea);
        m_ui->show("pnl_server");
        for (const char* button : AreaButtons)
            m_ui->node(button).setTouchEnabled(true);
        m_ui->hide("ui_img_bg_enter");
        setTouchEnabled(false);
        showTitle();
    }
    scenes().pushScene("BoardLayer");
}

void LoginScene::showTitle()
{
    Node& sky = m_ui->node("pnl_title");
    sky.removeAllChildren();
    sky.add<StarManager>();

    const auto play = [&sky](std::string_view movement, int zOrder, BlendFunc blend) {
        auto armature = Armature::playOn(sky, "anim_login", movement, TitlePosition, zOrder);
        armature->setBlend(blend);
        return armature;
    };
    const auto light = play("begin_add", 9, BlendAdditive);
    play("begin_normal", 8, BlendNormal)->onComplete([play, light](Armature& logo) {
        logo.removeFromParent();
        light->removeFromParent();
        play("loop_normal", 7, BlendNormal);
        play("loop_add_1", 7, BlendAdditive);
        play("loop_add_2", 12, BlendAdditive);
    });
}

void LoginScene::chooseArea(JsonView json)
{
    m_chosenArea = json.value();
    const Area area(m_chosenArea);
    Widget& panel = m_ui->widget("pnl_server/pnl_area");
    panel.setText("atl_num", area.number);
    panel.setText("lbl_name", area.name);
    area.showState(panel);
}

void LoginScene::openAreaList()
{
    scenes().pushScene("ServerListTips",
                       Value::array(m_areaCount, JsonObject{m_suggestedArea}, JsonObject{m_chosenArea}));
}

void LoginScene::enterArea()
{
    if (m_busy)
        return;
    const Area area(m_chosenArea);
    if (area.state == Area::State::Maintenance)
        return toast(text("server_notAtService"));
    sendStep(Request::post(areaService("enter"), fmt::format("sid={}&areaId={}&platformId={}", game().sid(), area.id,
                                                             GamePlatform::getPlatformID())),
             &LoginScene::onAreaEntered);
}

void LoginScene::onAreaEntered(const Reply& reply)
{
    constexpr int LastPort = 65535;
    const JsonView port = reply.data()["port"];
    const std::string host = reply.data()["host"].asString();
    const int portNumber = toInt(port.asString(std::to_string(port.asInt())));
    // Retry could never get through to such an address, and would leave no way back to the area list.
    if (!reply.data()["host"].isString() || !fitsInRequests(host, "/@\\") || portNumber <= 0 || portNumber > LastPort)
        return failStep();
    LoginData::getInstance().setDMGame(fmt::format("http://{}:{}/api", host, portNumber));
    sendStep(Request::post(besideGameApi("enter"), "sid=" + game().sid()), &LoginScene::onGameEntered);
}

void LoginScene::onGameEntered(const Reply& reply)
{
    if (!reply.data()["hasPlayer"].isBool() && !reply.data()["hasPlayer"].isNumber())
        return failStep();
    if (!m_heartBeat)
        m_heartBeat = make<HeartBeat>();
    m_heartBeat->startBeat();

    const Area area(m_chosenArea);
    game().setGameEntry({area.id, area.name, reply.data()["hasPlayer"].asBool()});
    m_configSignature = reply.data()["signature"].asString();
    downloadRes();
}

void LoginScene::downloadRes()
{
    // Tables that were damaged or lost since they came are fetched again, as a new configuration would be.
    const bool isCurrent = AssetsManagerEx::getLocalFileVersion(ConfigPackage) == m_configSignature &&
                           InstalledPackages::isIntact(Files::writableDir(), ConfigPackage);
    Log::info("the configuration is {}", isCurrent ? "up to date" : "being downloaded");
    if (isCurrent)
        return initCfg();

    GameManager::showConnecting(true);
    m_downloader->addDownloadTask({besideGameApi("config") + "?sid=" + game().sid(), AssetsManagerEx::SkipVersion,
                                   Files::writableDir(), ConfigPackage, "null", FileKind::Table});
    m_downloader->startDownload();
    scheduleEveryFrame("download", [this](float) {
        if (m_downloader->hasFinished())
            onDownloadFinished();
    });
}

void LoginScene::onDownloadFinished()
{
    unschedule("download");
    GameManager::showConnecting(false);

    const auto failure = m_downloader->getFailure();
    if (failure == DownloadResult::UnpackFailed)
        return showAlertDialog(text("relogin31"), AlertRelogin);
    if (failure)
        return showAlertDialog(text(fmt::format("error code {}", static_cast<int>(*failure))), AlertOk,
                               Answer::DownloadAgain);
    AssetsManagerEx::setLocalFileVersion(ConfigPackage, m_configSignature);
    initCfg();
}

void LoginScene::initCfg()
{
    InfoMap::getInstance().loadSet("InfoMap.csv", false);
    StaticData::getInstance().loadData();

    const auto leaveAt = [this](int pointStep, int levelStep) {
        guide().initGuide();
        guide().setStepId(pointStep, false);
        guide().setStepIdEx(levelStep, false);
        leaveLogin();
    };
    if (!game().gameEntry().hadPlayer)
        return leaveAt(FirstGuideStep, FirstGuideStep);
    Request("guide.get").onFailure([this](const Reply&) { loginErr(); }).send(this, [leaveAt](const Reply& reply) {
        leaveAt(reply.data()["pointGuide"].asInt(), reply.data()["levelGuide"].asInt());
    });
}

void LoginScene::leaveLogin()
{
    if (!game().gameEntry().hadPlayer)
        scenes().replaceScene("RegisterScene");
    else if (guide().stepIdEx() == FirstGuideStep)
        startOpeningStory();
    else
        scenes().replaceScene("MainScene");
}

void LoginScene::sendStep(Request request, void (LoginScene::*onReply)(const Reply&))
{
    request.onFailure([this](const Reply&) { loginErr(); }).send(this, onReply);
}

void LoginScene::failStep()
{
    loginErr();
    showAlertDialog("login failed!", AlertOk);
}

void startOpeningStory()
{
    scenes().registerScene("StoryScene", make<StoryScene>(), true);
    scenes().replaceScene("StoryScene");
}

} // namespace qen
