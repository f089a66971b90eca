// Downloads one song pack and shows how far it is. Its argument is [the DownloadLayer, the pack's index].
#pragma once

#include "core/download/AssetsManagerEx.h"
#include "core/screen/GameLayer.h"

namespace qen {

class Layout;

class DownloadTips : public Tips {
private:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void showSpeed(int kibPerSecond);
    void showOutcome();

    AssetsManagerEx m_downloader;
    std::shared_ptr<Layout> m_ui;
    float m_sinceSpeedShown = 0;
};

} // namespace qen
