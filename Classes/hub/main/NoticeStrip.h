// The marquee at the top of the hub: the server's notices and other players' lucky finds, one after the other.
#pragma once

#include "common_widget/ClipLayer.h"
#include "engine/io/Json.h"

#include <deque>

namespace qen {

class ImageWidget;
class MultiColoredTTF;

class NoticeStrip : public ClipLayer {
public:
    NoticeStrip();

    /// Starts the two labels that take turns anew.
    void setNotice();
    void fetchNotices();
    void clear();

private:
    void scroll(MultiColoredTTF& label, float fromX, float seconds);
    void showNext(MultiColoredTTF& label);
    std::string takeNotice();
    void showWindow();
    void fillQueue();

    std::shared_ptr<ImageWidget> m_window;
    Json::Value m_notices;
    std::deque<std::string> m_queue;
    double m_lastStart = -1e9;
};

} // namespace qen
