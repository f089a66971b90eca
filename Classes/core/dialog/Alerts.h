// The ways to tell or ask the player something. All take the text itself, not its key; the part after its first line
// feed is shown smaller. There is one alert at a time: while it is open, another is ignored.
#pragma once

#include "engine/io/Json.h"
#include "engine/io/Singleton.h"
#include "engine/scene/Node.h"
#include "engine/scene/Value.h"

#include <map>
#include <string>

namespace qen {

enum AlertKind {
    AlertOkCancel = 0,
    /// Closes by itself, with a null result.
    AlertToast = 1,
    AlertOk = 2,
    /// Sends the counted requests that failed again.
    AlertRetry = 3,
    /// These two end the session.
    AlertRelogin = 4,
    AlertRelogin2 = 5,
    /// These four lead to the VIP pages, the shop, the recharge page and the bag.
    AlertBuyVip = 6,
    AlertGoShop = 7,
    AlertRecharge = 8,
    AlertBagFull = 100,
};

/// After AlertBagFull the bag is opened with [BagEntryFull, the layer to return to].
constexpr int BagEntryFull = 1201;

/// The chosen result comes back through onPopBack() of the screen below. A picture, such as the icon of what a purchase
/// buys, is shown above the text.
void showAlertDialog(const std::string& text, AlertKind kind, const Value& okResult = 1, const Value& cancelResult = 0,
                     const NodePtr& picture = nullptr);
/// The same above every pop-up, for network and session errors. The running scene's screen gets the result.
void showSystemDialog(const std::string& text, AlertKind kind, const Value& okResult = 1,
                      const Value& cancelResult = 0);

void toast(const std::string& text);
/// Asks with OK and Cancel. `onOk` runs after the alert has closed, unless `asker` has left the stage by then.
void confirm(const std::string& question, Node& asker, std::function<void()> onOk);

/// The text that the table gives a result code, or one that names a code that it does not know.
std::string refusalText(int code);

/// As the result of an alert: what to do once it has closed.
struct AlertAction : Object {
    explicit AlertAction(std::function<void()> run) : run(std::move(run)) {}

    std::function<void()> run;
};

/// Toasts for the result codes of services whose screens have no texts of their own.
class ErrorAlert : public Singleton<ErrorAlert> {
public:
    /// Both answer whether there was anything to show.
    bool show(int code) const;
    bool show(JsonView reply) const;

private:
    struct ErrData {
        std::string key;
        AlertKind kind;
    };

    std::map<int, ErrData> m_errors = {
        {511, {"sweep_new_point", AlertToast}},
        {512, {"sweep_num_empty", AlertToast}},
    };
};

} // namespace qen
