// The hub: a background, the bars with the hero's figures and the five main buttons, the marquee, and one hosted layer
// at a time. It loads the player's data when it is first entered after a login.
//
// Its enter argument is nothing, the name of the layer to show, or TutorialEnded.
#pragma once

#include "core/Request.h"
#include "engine/scene/Sprite.h"
#include "hub/main/MainSceneLayer.h"

#include <map>

namespace qen {

class NoticeStrip;
class PowerClock;
class TopBar;

class MainScene : public GameLayer, public Hub {
public:
    static constexpr int TutorialEnded = 101;

    void init() override;
    /// `background` is the index of the picture behind the layer.
    void registerLayer(const std::string& name, const std::shared_ptr<MainSceneLayer>& layer, int background);
    std::vector<std::string> layerNames() const;
    /// Seconds until the next point of power.
    int powerCountdown() const;

    void replaceLayer(std::string_view name, const Value& argument = {}) override;
    std::shared_ptr<GameLayer> getRegisterLayer(std::string_view name) const override;
    std::string currentLayerName() const override { return m_current ? m_current->name() : ""; }
    void setBackground(int index) override;
    void updateData() override;
    void updateAttributeData() override;
    void updateNewFlag(bool show) override;
    void checkMaxAnim() override;
    void clearLayer() override;

    void onPopBack(const Value& result) override;
    void onResume() override;

protected:
    void onEnter() override;

private:
    struct Hosted {
        std::shared_ptr<MainSceneLayer> layer;
        int background = 0;
    };

    /// Shows the first layer after the data is loaded: without an argument, and even if it is shown already.
    void runLayer(std::string_view name);
    void attachLayer(const Hosted& hosted, const Value& argument, int zOrder);
    void loadPlayer();
    void onPlayerLoaded(const Reply& reply);
    void startGuideAndMarquee();
    void detachLayer();

    std::map<std::string, Hosted, std::less<>> m_layers;
    std::shared_ptr<MainSceneLayer> m_current;
    std::shared_ptr<Sprite> m_background;
    std::shared_ptr<TopBar> m_topBar;
    std::shared_ptr<PowerClock> m_power;
    std::shared_ptr<NoticeStrip> m_marquee;
    bool m_tutorialEnded = false;
};

} // namespace qen
