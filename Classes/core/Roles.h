// What lower floors ask of screens that live higher up. Each screen implements its role and is found by the name it
// is registered under.
#pragma once

#include "core/screen/GameLayer.h"

#include <string>

namespace qen {

/// "MainScene", which hosts one layer at a time under its top bar.
class Hub {
public:
    virtual ~Hub() = default;

    /// Does nothing for the layer that is shown already.
    virtual void replaceLayer(std::string_view /*name*/, const Value& /*argument*/ = {}) {}
    virtual std::shared_ptr<GameLayer> getRegisterLayer(std::string_view /*name*/) const { return nullptr; }
    virtual std::string currentLayerName() const { return {}; }
    virtual void setBackground(int /*index*/) {}
    /// Refreshes the top bar from the player's state, then the layer shown.
    virtual void updateData() {}
    virtual void updateAttributeData() {}
    /// Refreshes the mark on the shop button.
    virtual void updateNewFlag(bool /*show*/) {}
    virtual void checkMaxAnim() {}
    /// Forgets everything about the hero who logged out.
    virtual void clearLayer() {}

    /// The hosted layer of that name as a class or a role; null when it is neither.
    template <typename Role>
    std::shared_ptr<Role> layer(std::string_view name) const
    {
        return std::dynamic_pointer_cast<Role>(getRegisterLayer(name));
    }
};

/// "NewbieGuide", the tutorial engine. A step id is its chapter times 100 plus its step.
class Guide {
public:
    virtual ~Guide() = default;

    virtual void initGuide() {}
    virtual void reset() {}
    /// The steps of the point guide and of the level guide. An id never goes down.
    virtual void setStepId(int /*id*/, bool /*save*/) {}
    virtual void setStepIdEx(int /*id*/, bool /*save*/) {}
    virtual int stepId() const { return 0; }
    virtual int stepIdEx() const { return 0; }
    /// Shows the step that the ids point to, if there is one.
    virtual bool goOn() { return false; }
    virtual void nextStep() {}
    virtual bool isPlaying() const { return false; }
};

/// While no screen plays the role, these answer with one that does nothing.
Hub& hub();
Guide& guide();

/// A screen that keeps server data between showings and must drop it at log-out.
struct CachesData {
    virtual ~CachesData() = default;
    virtual void clearData() = 0;
};

/// "LoginScene", to which the host reports the platform's login.
struct LoginListener {
    virtual ~LoginListener() = default;
    virtual void tokenLogin(const std::string& token, const std::string& userId) = 0;
    virtual void loginErr() = 0;
};

/// The layer "ShopRechargeLayer", to which the host reports a payment.
struct PaymentListener {
    virtual ~PaymentListener() = default;
    virtual void checkOrder(const std::string& orderId) = 0;
    /// Asks again about the orders paid for that the server has not yet credited: at login and on coming back.
    virtual void checkPaidOrders() = 0;
};

/// The layer "SettingLayer", to which the host reports a share.
struct ShareListener {
    virtual ~ShareListener() = default;
    virtual void shareWXSuccess() = 0;
};

/// The layer "ActivityLayer", whose tabs carry the counters of "homeEvent".
struct ActivityBadges {
    virtual ~ActivityBadges() = default;
    virtual void updateYellowFocus() = 0;
};

/// The layer "AttributeLayer", which shows the hero's figures.
struct AttributeDisplay {
    virtual ~AttributeDisplay() = default;
    virtual void updateData() = 0;
};

} // namespace qen
