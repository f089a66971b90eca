/*
 * The dialog queues one task for each package that the pack lacks and starts the downloader on
 * entering. From then on update() polls it every frame for the count, the speed and the progress,
 * until it reports that it has finished. A failure closes the dialog and raises an alert, while a
 * success leaves it open with a button to confirm.
 */
#include "hub/settings/DownloadTips.h"

#include "common_widget/item/ItemCodes.h"
#include "core/dialog/Alerts.h"
#include "core/download/SongTask.h"
#include "data/InfoMap.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Layout.h"
#include "hub/settings/DownloadLayer.h"

#include <fmt/format.h>

namespace qen {
namespace {

constexpr float SpeedInterval = 1;

} // namespace

void DownloadTips::onEnter()
{
    m_ui = content().add<Layout>("all_ui_layout_res/ui_layout_download_tips.json");
    m_ui->playTimeline("spin");
    // Leaving cancels whatever is still under way.
    for (const char* button : {"ui_btn_stop", "ui_btn_finished"})
        m_ui->onTap(button, [this] { close(closedWithoutAction()); });

    // If the argument holds no DownloadLayer, the name stays as laid out and no task is queued.
    if (const auto packs = enterArg()[0].as<DownloadLayer>()) {
        const int pack = enterArg()[1].asInt();
        m_ui->setText("ui_text_name", packs->getTaskName(pack));
        for (const std::string& package : packs->getTaskList(pack))
            m_downloader.addDownloadTask(songTask(package, FileKind::Song));
    }
    showSpeed(0);
    // Started after the last task is queued, so the counts cover the whole pack from the first
    // frame.
    m_downloader.startDownload();
    scheduleUpdate();
}

void DownloadTips::onExit()
{
    m_downloader.cancelDownlowd();
    // No update may run after this, since update() writes to m_ui, which is released below.
    unscheduleUpdate();
    Tips::onExit();
    m_ui.reset();
}

void DownloadTips::update(float dt)
{
    const int tasks = m_downloader.getTaskCount();
    const bool finished = m_downloader.hasFinished();
    // Written before the check for the end, so that the last package is counted too.
    m_ui->setText("ui_text_count", fmt::format("({}/{})", tasks - m_downloader.getTaskLeft(), tasks));
    if (finished)
        return showOutcome();

    m_sinceSpeedShown += dt;
    // Changes about once a second to stay readable; showSpeed() sets the timer back to 0.
    if (m_sinceSpeedShown > SpeedInterval)
        showSpeed(m_downloader.getCurrentSpeed());
    m_ui->bar("ui_progress").setPercent(static_cast<float>(m_downloader.getCurProgress()));
}

void DownloadTips::showSpeed(int kibPerSecond)
{
    m_sinceSpeedShown = 0;
    m_ui->setText("ui_text_speed", fmt::format("{} Kb/s", kibPerSecond));
}

void DownloadTips::showOutcome()
{
    // Stops the polling first, so the outcome is handled once and not again in the next frame.
    unscheduleUpdate();
    if (const auto failure = m_downloader.getFailure()) {
        close(closedWithoutAction());
        return showAlertDialog(text(fmt::format("error code {}", static_cast<int>(*failure))), AlertOk);
    }
    m_ui->stopTimeline("spin");
    m_ui->hide("ui_btn_stop");
    m_ui->show("ui_btn_finished");
    m_ui->hide("ui_text_speed");
    m_ui->bar("ui_progress").setPercent(100);
}

} // namespace qen
