// One page of the talent screen: the wheel whose light moves from talent to talent, and the board of their values.
#pragma once

#include "core/Request.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Layout.h"
#include "growth/talent/TalentPage.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class TalentContent : public MainSceneLayer {
public:
    /// The pages are 1 and 2.
    explicit TalentContent(int page) : m_page(page) {}

    void updateLayerData() override { showPage(); }

private:
    void onEnter() override;

    void build();
    Widget& seat(int index) const;
    Widget& boardLine(int index) const;

    void showPage();
    void showSeat(const TalentPage& page, int index);
    void showRounds(const TalentPage& page);
    void turnTo(std::optional<int> index);

    void raise();
    void onRaised(const Reply& reply, int index);
    void celebrate(int milestone);
    void explain(int code) const;

    int m_page;
    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ProgressTimer> m_ring;
};

} // namespace qen
