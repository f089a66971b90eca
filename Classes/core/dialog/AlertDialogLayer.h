// The one alert pop-up, for messages, questions and toasts, and its copy above every pop-up for the protocol's errors.
// Screens open them through core/dialog/Alerts.h.
#pragma once

#include "core/dialog/Alerts.h"
#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class AlertDialogLayer : public PopLayer {
public:
    void init() override;

protected:
    void onEnter() override;

    std::shared_ptr<Layout> m_ui;

private:
    AlertKind kind() const { return enterArg()[1].as<AlertKind>(); }

    void showMessage(const std::string& message);
    void showPicture(const NodePtr& picture);
    void showToast(const std::string& message);
    void onOk();
    void onRetry();
};

class SystemDialogLayer : public AlertDialogLayer {
public:
    void init() override;
    void close(const Value& result) override;
};

} // namespace qen
