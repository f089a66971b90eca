// Where a new account creates its hero: boy or girl, and a name that is typed or rolled.
#pragma once

#include "core/Request.h"
#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class RegisterScene : public GameLayer {
public:
    void init() override;

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override { removeAllChildren(); }

private:
    enum class Sex { Girl, Boy };

    TextField& nameField() const { return m_ui->field("ui_text_input_name"); }

    void setBtnStatus(Sex sex);
    void rollName();
    void onNames(const Reply& reply);
    void createHero();
    void onCreated(const Reply& reply, const std::string& nickname, Sex sex);
    /// An empty name takes the mark away.
    void markRefusedName(const std::string& name, const std::string& reason);

    std::shared_ptr<Layout> m_ui;
    std::vector<std::string> m_suggestedNames;
    /// The name that the server refused, while the field still shows it.
    std::string m_refusedName;
    Sex m_sex = Sex::Boy;
    bool m_creating = false;
};

} // namespace qen
