// The screen before a battle: it brings the stage's chart and song up to date, makes sure that both can be played, and
// hands over to the battle scene.
#pragma once

#include "core/download/AssetsManagerEx.h"
#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class SongLoadScene : public GameLayer {
public:
    void onPopBack(const Value& result) override;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void beginLoad();
    void loadNotes();
    void loadSong();
    void loadFile(const std::string& name, std::string_view kind);
    void showProgress(int percent);
    void loadSuccess();
    void fail(const std::string& textKey);

    AssetsManagerEx m_downloader;
    std::shared_ptr<Layout> m_ui;
    std::string m_audio;
    std::string m_chart;
    std::int64_t m_startTime = 0;
    bool m_failed = false;
};

} // namespace qen
