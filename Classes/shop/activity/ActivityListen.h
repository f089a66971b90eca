// The page with the record player: whenever the server has a new song on, listening to it restores power.
#pragma once

#include "core/Request.h"
#include "shop/activity/MainSceneSubLayer.h"

namespace qen {

class ActivityListen : public MainSceneSubLayer {
private:
    void onEnter() override;
    void onExit() override;

    void offerSong(bool offered);
    void onClickListen();
    void onListened(const Reply& reply);
    void playSong();

    /// The song has taken the place of the hub's music.
    bool m_listened = false;
};

} // namespace qen
