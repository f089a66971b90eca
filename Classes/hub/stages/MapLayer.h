// The maps of one world, or of the hard or the activity mode, newest first. The stage list is built on it.
//
// Its enter argument is a key of the section "points"; without one it keeps the key that it had.
#pragma once

#include "common_widget/list/ListView.h"
#include "engine/ui/Layout.h"
#include "hub/main/MainSceneLayer.h"
#include "hub/stages/StageProgress.h"

namespace qen {

class MapLayer : public MainSceneLayer, public CachesData {
public:
    void clearData() override { m_key.clear(); }

protected:
    void onEnter() override;

    virtual void takeArgument(const Value& argument);
    /// Fills the banner, and answers the number of rows.
    virtual int prepareRows();
    virtual void fillRow(Widget& row, int index);
    virtual void onRowTapped(int index);
    virtual void onReturn();
    virtual void showMaps(const char* key);

    FightEntryKind kind() const { return kindOfKey(m_key); }
    std::string mapName(const std::string& map) const;
    /// The stage that ends a map, whose monster and scenery stand for it. A blank for a map without stages.
    const PointBase& finaleOf(const std::string& map) const;
    int starsOfAMap() const;

    void showBanner(const std::string& title, const std::string& caption, const std::string& emblem,
                    const PointBase& scenery);
    /// Switches off all that only some rows show, and puts in the monster's head.
    static void resetRow(Widget& row, const Monster& monster);
    /// Moves the list into the layout's panel of that name, which gives it its place and size.
    void placeList(const char* panel);
    /// `picture` names a grade; that of a stage or map that is still to be won wobbles.
    static void showScore(Widget& row, const std::string& picture, float scale, bool won);

    std::shared_ptr<Layout> m_ui;
    std::string m_key;

private:
    void refresh();
    void showWorldBanner();
    void showActivityBanner();
    void fillMapRow(Widget& row, const std::string& map) const;
    void fillActivityRow(Widget& row, const std::string& map) const;

    std::shared_ptr<ListView> m_list;
    std::vector<std::string> m_maps;
};

} // namespace qen
