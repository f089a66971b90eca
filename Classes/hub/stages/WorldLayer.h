// The worlds, one a page. A tap on an open one leads to its maps.
#pragma once

#include "common_widget/IrregularButton.h"
#include "common_widget/pager/ScrollView.h"
#include "data/records/StageRecords.h"
#include "engine/ui/Layout.h"
#include "hub/main/MainSceneLayer.h"

#include <optional>

namespace qen {

class WorldLayer : public MainSceneLayer, public CachesData, private ScrollViewDelegate {
public:
    void clearData() override { m_shownPage.reset(); }

protected:
    void onEnter() override;

private:
    struct Page {
        WorldNormal world;
        std::shared_ptr<IrregularButton> button;
    };

    void buildPages();
    std::shared_ptr<IrregularButton> makeWorldButton(const WorldNormal& world, int page);
    int pageOfNewestWorld() const;
    void showHeader();
    void onWorldTapped(int page);
    void celebrateNewWorld();

    void onCreateCell(int index, Node& page) override { onUpdateCell(index, page); }
    void onUpdateCell(int index, Node& page) override;
    void onScrollEnd(int index, Node& page) override;

    std::shared_ptr<Layout> m_ui;
    std::vector<Page> m_pages;
    /// Nothing until the hero has been here.
    std::optional<int> m_shownPage;
};

} // namespace qen
