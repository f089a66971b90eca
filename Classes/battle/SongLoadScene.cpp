/*
 * Queues a chart and a song on one downloader, watches it frame by frame and opens both files
 * before the battle may start. onEnter() sets the names and the layout, and beginLoad() starts the
 * work after a short pause. From then on update() polls until the downloader has finished, and
 * leads to loadSuccess() or fail(). A failure raises m_failed and an alert, and the alert's answer
 * reaches onPopBack(), which returns to the main scene.
 */
#include "battle/SongLoadScene.h"

#include "battle/GameScene.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "core/dialog/Alerts.h"
#include "core/download/SongTask.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/TextureCache.h"

#include <cstdlib>
#include <utility>

namespace qen {
namespace {

constexpr float Breather = 0.5F;

/// Answers `isSound`. A package that is not is marked as missing, so that the next attempt fetches it again.
bool keepIf(bool isSound, const std::string& package)
{
    if (!isSound)
        AssetsManagerEx::setLocalFileVersion(package, AssetsManagerEx::NoVersion);
    return isSound;
}

} // namespace

void SongLoadScene::onEnter()
{
    constexpr int Tips = 6;
    const auto args = SongLoadArgs::of(enterArg());
    // The suffix belongs to the package name, and the file adds its extension to that: song "abc"
    // is package "abc_ogg" and file "abc_ogg.ogg".
    m_audio = args.song + "_ogg";
    m_chart = args.chart;
    // Lowered on each entry, so that a failure from an earlier visit cannot send the player away.
    m_failed = false;
    Log::info("songName : {}", m_audio);
    Log::info("songNote : {}", m_chart);

    const LevelInfo& level = player().m_levelInfo;
    m_ui = make<Layout>("ui_layout_songload/ui_layout_songload.json");
    addChild(m_ui, 11);
    m_ui->image("img_stage").setPicture(level.backgroundImg + ".jpg");
    m_ui->setText("lbl_monster", level.monster.name);
    // The remainder is 0 to 5, so the tips are numbered 1 to 6: a draw of 13 gives tip 2.
    m_ui->setText("ui_text_dialog", text(fmt::format("loading_tips_{}", lrand48() % Tips + 1)));
    showProgress(0);

    Node& frame = m_ui->node("ui_ctn_bg");
    ArmatureCache::getInstance().load(fmt::format("animations/anim_loading/{}.ExportJson", level.loadingImg));
    Armature::playOn(frame, level.loadingImg, {}, frame.size().center())->play(0, Looping::Forever);

    scheduleOnce(Breather, [this] { beginLoad(); });
}

// update() and showProgress() use m_ui unchecked, so neither may run once it is reset here.
void SongLoadScene::onExit()
{
    m_downloader.cancelDownlowd();
    cleanup();
    removeAllChildren();
    m_ui.reset();
}

// The chart is queued before the song, and update() relies on that: it moves the bar only when no
// task is left waiting, which is while the last one loads. Both are queued before the download
// starts.
void SongLoadScene::beginLoad()
{
    m_startTime = Utility::getUnixTime();
    loadNotes();
    loadSong();
    m_downloader.startDownload();
    scheduleUpdate();
}

void SongLoadScene::loadNotes()
{
    Log::info("begin load note : {}, cur version : {}", m_chart, AssetsManagerEx::getLocalFileVersion(m_chart));
    loadFile(m_chart, FileKind::Chart);
}

void SongLoadScene::loadSong()
{
    Log::info("begin load music : {}, cur version : {}", m_audio, AssetsManagerEx::getLocalFileVersion(m_audio));
    loadFile(m_audio, FileKind::Song);
}

void SongLoadScene::loadFile(const std::string& name, std::string_view kind)
{
    const auto task = songTask(name, kind);
    Log::info("buffer : {}", task.packageUrl);
    m_downloader.addDownloadTask(task);
}

void SongLoadScene::update(float)
{
    if (!m_downloader.hasFinished()) {
        // The bar is the song's alone: beside it the chart is nothing.
        if (m_downloader.getTaskLeft() == 0)
            showProgress(m_downloader.getCurProgress());
        return;
    }

    // Polling stops first, so the outcome is handled once.
    unscheduleUpdate();
    // After a failure tasks can still be waiting, and the bar then stays where it was.
    if (m_downloader.getTaskLeft() == 0)
        showProgress(100);
    if (const auto failure = m_downloader.getFailure())
        fail(fmt::format("error code {}", static_cast<int>(*failure)));
    else
        scheduleOnce(Breather, [this] { loadSuccess(); });
}

void SongLoadScene::showProgress(int percent)
{
    m_ui->setText("ui_fnt_loading_num", percent);
    m_ui->bar("ui_bar_loading_value").setPercent(static_cast<float>(percent));
}

// Both files are checked before either result is acted on, so if both are bad, both are marked for
// fetching in the same visit.
void SongLoadScene::loadSuccess()
{
    Log::info("onSuccess");
    const bool hasSong = keepIf(Utility::canPlayBackgroundMusic(Files::writablePath(m_audio + ".ogg")), m_audio);
    const bool hasChart = keepIf(readChart(Files::writablePath(m_chart + ".notes")).has_value(), m_chart);
    if (!hasSong || !hasChart)
        return fail("file_not_exist");

    // Unused textures go before the battle's pictures are read, so the two sets need not be in
    // memory together.
    TextureCache::getInstance().dropUnused();
    if (const auto battle = scenes().getRegisterScene<GameScene>("GameScene"))
        battle->loadArmatures();
    const auto loadingMs = static_cast<int>(Utility::getUnixTime() - m_startTime);
    scenes().replaceScene("GameScene", BattleEnterArgs{m_audio, m_chart, loadingMs}.boxed());
}

void SongLoadScene::fail(const std::string& textKey)
{
    m_failed = true;
    showAlertDialog(text(textKey), AlertOk);
}

void SongLoadScene::onPopBack(const Value& result)
{
    // The connecting overlay of an earlier request closes with a null result, and is no reason to leave.
    if (!result.isNull() && std::exchange(m_failed, false))
        scenes().replaceScene("MainScene");
}

} // namespace qen
