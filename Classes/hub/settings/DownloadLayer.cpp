/*
 * The layer lists the song packs and counts how many packages of each are missing or out of date.
 * Entering asks for the server's list of versions; its reply builds the packs from the game
 * tables, compares them with the device and fills the list. A tap on a row opens the download
 * dialog with this layer and the pack's index, and the dialog reads the missing packages from
 * here. When a dialog closes with the expected result, the comparison runs again and the rows are
 * refreshed.
 */
#include "hub/settings/DownloadLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/list/ListView.h"
#include "core/Roles.h"
#include "core/download/AssetsManagerEx.h"
#include "core/download/InstalledPackages.h"
#include "core/platform/LoginData.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "engine/io/Files.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Layout.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

constexpr int ActivityPack = 3;
constexpr int SlidingRows = 5;
constexpr int SleeveCount = 4;
constexpr Color NoneColor{89, 199, 239};
constexpr Color SomeColor{53, 201, 62};
constexpr Color AllColor{255, 234, 0};

// Several stages can share a song, and its package must count once. A song "12" becomes the
// package "12_ogg".
void addSong(DownloadLayer::LevelFile& pack, const PointBase& stage)
{
    const std::string package = stage.songId + "_ogg";
    if (std::ranges::count(pack.songs, package) == 0)
        pack.songs.push_back(package);
}

/// Without its query, the address of one package's version gives those of all.
std::string versionListAddress()
{
    const std::string& address = LoginData::getInstance().getDMDataVer();
    // An address without a '?' stays whole, because substr() then runs to the end.
    return address.substr(0, address.rfind('?'));
}

} // namespace

std::vector<DownloadLayer::LevelFile> DownloadLayer::createFileList(const StaticData& data)
{
    // Half of the worlds are hard twins, and the last of the others is still to come.
    const int worldPacks = data.m_worldNormalMap.size() / 2 - 1;
    std::vector<LevelFile> packs;
    for (const WorldNormal& world : data.m_worldNormalMap) {
        if (std::ssize(packs) < worldPacks)
            packs.push_back({.id = world.code, .name = world.name});
    }
    for (const PointNormal& stage : data.m_pointNormalMap) {
        // Stages of a world without a pack are passed over.
        if (const auto pack = std::ranges::find(packs, stage.world, &LevelFile::id); pack != packs.end())
            addSong(*pack, stage);
    }

    // Added last, so that packs.back() in the loop is this pack.
    packs.push_back({.id = ActivityPack, .name = text("pack_name_3")});
    for (const PointActivity& stage : data.m_pointActivityMap)
        addSong(packs.back(), stage);
    return packs;
}

void DownloadLayer::onEnter()
{
    m_packs.clear();
    // Stays true until the first reply has been shown. Until then onPopBack() must not update the
    // list, and rows that are filled slide in.
    m_isFirstFill = true;
    const auto ui = add<Layout>("all_ui_layout_res/ui_layout_download.json", 1);
    ui->onTap("ui_btn_return", [] { hub().replaceLayer("SettingLayer"); });
    m_list = addList(*ui, {.panel = "Panel_Table", .row = "ui_item", .gap = 8, .fill = [this](Widget& row, int index) {
                               showPack(row, index);
                           }});
    Request::get(versionListAddress()).send(this, &DownloadLayer::onVersionsLoaded, OwnCodes);
}

void DownloadLayer::onExit()
{
    MainSceneLayer::onExit();
    removeAllChildren();
    // Also tells onPopBack() that there is no list to update.
    m_list.reset();
}

void DownloadLayer::onPopBack(const Value& result)
{
    if (m_list && !m_isFirstFill && result[0] == PopResultTips)
        updateList();
}

void DownloadLayer::onVersionsLoaded(const Reply& reply)
{
    m_versions = reply.json().value();
    m_packs = createFileList(tables());
    updateList();
    // Cleared only after updateList(), which needs it to load the list with its row count and to
    // let the rows slide in.
    m_isFirstFill = false;
}

void DownloadLayer::updateList()
{
    // Only sizes: the digests of every song would hold the list up, and loading a song compares them.
    const auto isOutdated = [this](const std::string& package) {
        // A package is fetched again if its version differs from the server's in either direction,
        // or if its files do not have the right sizes.
        return JsonView(m_versions)[package].asInt() != toInt(AssetsManagerEx::getLocalFileVersion(package)) ||
               !InstalledPackages::isIntact(Files::writableDir(), package, InstalledPackages::Check::Sizes);
    };
    for (LevelFile& pack : m_packs) {
        // The list is built anew each time, so packages that have arrived since drop out of it.
        pack.toDownload.clear();
        std::ranges::copy_if(pack.songs, std::back_inserter(pack.toDownload), isOutdated);
    }
    if (m_isFirstFill)
        m_list->reload(std::ssize(m_packs));
    else
        m_list->refresh();
}

void DownloadLayer::showPack(Widget& row, int index)
{
    // The rows run backwards: with 10 packs, row 0 shows pack 9, the activity pack, and row 9
    // shows pack 0. What goes to the dialog is the pack's index, not the row's.
    const int packIndex = static_cast<int>(m_packs.size()) - 1 - index;
    const LevelFile& pack = m_packs.at(packIndex);
    const auto all = static_cast<int>(pack.songs.size());
    const int present = all - static_cast<int>(pack.toDownload.size());

    row.image("img_sleeve").setPicture(fmt::format("settings/sleeve_{}.png", packIndex % SleeveCount));
    row.setText("ui_item_name", pack.name);
    row.setText("ui_item_count", fmt::format("({}/{})", present, all));
    // The full case is tested first, so a pack without songs shows (0/0) in the colour for
    // complete.
    row.node("ui_item_count").setColor(present == all ? AllColor : present == 0 ? NoneColor : SomeColor);
    row.bar("bar_songs").setShare(present, all);
    row.show("ui_item_finished", present == all);
    row.show("ui_item_btn_download", present < all);
    row.onTap("ui_item_btn_download",
              [this, packIndex] { scenes().pushScene("DownloadTips", Value::array(share(*this), packIndex)); });

    // A refresh can reach a row that is still sliding in.
    row.stopAllActions();
    if (m_isFirstFill)
        slideIn(row, SlidingRows - index, RowSlideDistance);
}

} // namespace qen
