// The first screen, and the start of every session: version check, account login, area choice, game entry, the
// configuration package, and on to the hero's creation, the opening story or the hub.
#pragma once

#include "core/Request.h"
#include "core/Roles.h"
#include "core/download/AssetsManagerEx.h"
#include "core/net/HeartBeat.h"
#include "engine/ui/Layout.h"

#include <optional>

namespace qen {

class LoginScene : public GameLayer, public LoginListener {
public:
    void init() override;
    void onPopBack(const Value& result) override;

    void tokenLogin(const std::string& token, const std::string& userId) override;
    void loginErr() override { m_loggingIn = false; }

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    // In the order in which they happen.
    void checkVersion();
    void onVersion(const Reply& reply);
    void openUpdate();
    void startLogin();
    void logIn(Request request);
    void logInAgain();
    void onLoggedIn(const Reply& reply);
    void askLastArea();
    void onLastArea(const Reply& reply);
    void showTitle();
    void chooseArea(JsonView area);
    void openAreaList();
    void enterArea();
    void onAreaEntered(const Reply& reply);
    void onGameEntered(const Reply& reply);
    void downloadRes();
    void onDownloadFinished();
    void initCfg();
    void leaveLogin();

    /// Sends a step whose failure lets the player log in anew.
    void sendStep(Request request, void (LoginScene::*onReply)(const Reply&));
    /// A reply that was accepted but makes no sense: the player may choose Play again.
    void failStep();

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<HeartBeat> m_heartBeat;
    std::unique_ptr<AssetsManagerEx> m_downloader;

    std::string m_updateUrl;
    std::string m_token;
    std::string m_userId;
    int m_areaCount = 0;
    Json::Value m_suggestedArea;
    Json::Value m_chosenArea;
    /// The code with which the area service refused the area list, until the player has heard of it.
    std::optional<int> m_areaRefusal;
    std::string m_configSignature;
    bool m_loggingIn = false;
    /// The update link was opened, and the new version check has not been answered yet.
    bool m_busy = false;
};

/// Registers the opening story, which only a new hero needs, and shows it.
void startOpeningStory();

} // namespace qen
