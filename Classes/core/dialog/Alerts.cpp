/*
 * Pushes alerts as scenes whose arguments travel in one array that the dialog layer reads by
 * position. Toasts, confirmations and result-code errors all build on showAlertDialog(); system
 * dialogs go to a level of their own.
 */
#include "core/dialog/Alerts.h"

#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"

#include <fmt/core.h>

namespace qen {

void showAlertDialog(const std::string& text, AlertKind kind, const Value& okResult, const Value& cancelResult,
                     const NodePtr& picture)
{
    scenes().pushScene("AlertDialogLayer", Value::array(text, kind, okResult, cancelResult, picture));
}

void showSystemDialog(const std::string& text, AlertKind kind, const Value& okResult, const Value& cancelResult)
{
    scenes().pushSceneEx("SystemDialogLayer", Value::array(text, kind, okResult, cancelResult), LayerLevelSystemDialog);
}

void toast(const std::string& text)
{
    showAlertDialog(text, AlertToast);
}

void confirm(const std::string& question, Node& asker, std::function<void()> onOk)
{
    // Travels as the OK result and runs once the alert has closed. The weak pointer does not keep
    // the asker alive, and isOnStage() also rules out one that lives on but has left.
    const auto action = make<AlertAction>([weakAsker = std::weak_ptr(share(asker)), onOk = std::move(onOk)] {
        if (const NodePtr stillThere = weakAsker.lock(); stillThere && stillThere->isOnStage())
            onOk();
    });
    showAlertDialog(question, AlertOkCancel, action, Value::array(PopResultTips, PopResultClosed));
}

std::string refusalText(int code)
{
    const std::string key = fmt::format("rc{}", code);
    return InfoMap::getInstance().has(key) ? text(key) : text("unkown_error", code);
}

bool ErrorAlert::show(int code) const
{
    if (code == 0)
        return false;
    if (const auto known = m_errors.find(code); known != m_errors.end())
        showAlertDialog(text(known->second.key), known->second.kind);
    else
        toast(text("unkown_error", code));
    return true;
}

bool ErrorAlert::show(JsonView reply) const
{
    // A reply without rc counts as an error and answers true; an rc of 0 shows nothing and answers
    // false.
    if (!reply["rc"].isNull())
        return show(reply["rc"].asInt());
    toast(text("rc102"));
    return true;
}

} // namespace qen
