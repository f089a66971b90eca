// The daily reminders of "notify.csv", scheduled as phone notifications while the game is in the background.
#pragma once

#include "engine/io/Singleton.h"

#include <string>
#include <vector>

namespace qen {

class NotifySys : public Singleton<NotifySys> {
public:
    struct NotifyData {
        int id = 0;
        std::string title;
        std::string content;
        /// Seconds into the local day; in a scheduled copy, the epoch second of the next occurrence.
        int time = 0;
    };

    NotifySys();

    /// Hands the next occurrence of every reminder to the host, the earliest first.
    void notify() const;
    void cancleNotify() const;

private:
    static bool SortTime(const NotifyData& a, const NotifyData& b) { return a.time < b.time; }

    std::vector<NotifyData> m_reminders;
};

} // namespace qen
