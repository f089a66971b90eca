// The song packs, one for each world and one for the activity stages, with how much of each is on this device.
#pragma once

#include "core/Request.h"
#include "hub/main/MainSceneLayer.h"

#include <string>
#include <vector>

namespace qen {

class ListView;
class StaticData;
class Widget;

class DownloadLayer : public MainSceneLayer {
public:
    struct LevelFile {
        int id = 0;
        std::string name;
        /// Package names, each once.
        std::vector<std::string> songs;
        std::vector<std::string> toDownload;
    };

    static std::vector<LevelFile> createFileList(const StaticData& data);

    /// The packages that a pack still lacks, and its name.
    const std::vector<std::string>& getTaskList(int pack) const { return m_packs.at(pack).toDownload; }
    const std::string& getTaskName(int pack) const { return m_packs.at(pack).name; }

    void onPopBack(const Value& result) override;

private:
    void onEnter() override;
    void onExit() override;

    void onVersionsLoaded(const Reply& reply);
    void updateList();
    void showPack(Widget& row, int index);

    std::shared_ptr<ListView> m_list;
    /// By package name.
    Json::Value m_versions;
    std::vector<LevelFile> m_packs;
    bool m_isFirstFill = true;
};

} // namespace qen
