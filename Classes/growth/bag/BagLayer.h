// The bag: three tabs of items, its fill level, its extension and the bulk sale. It is opened with [BagEntryFull, layer
// to return to] to make room. It also carries out what item pop-ups ask for, whichever screen they were opened over.
#pragma once

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "core/Request.h"
#include "growth/bag/GoodsContainer.h"
#include "hub/main/MainSceneLayer.h"

#include <array>

namespace qen {

/// The layer "ShopPropLayer", through which the bag buys its extensions.
struct PropShop {
    virtual ~PropShop() = default;
    virtual void buy(const std::string& code, int amount) = 0;
};

class BagLayer : public MainSceneLayer {
public:
    /// The code of the shop's record that enlarges the bag.
    static constexpr int ExtensionCode = 80000011;

    void onPopBack(const Value& result) override;
    /// Both do nothing while the bag is not shown: it refreshes as it comes back.
    void updateData(bool reset);
    void updateBagLimit();

private:
    /// Gets the data of an item action's success, after the lists have been refreshed.
    using Sequel = std::function<void(JsonView data)>;

    void onEnter() override;
    void onExit() override;

    void build();
    void toggleTab(BagTab tab);
    void showTabButtons();
    static void offerExtension();

    // In BagActions.cpp. Each request takes its own copy of the item along.

    void getDataFromServer(ItemAction action, const Json::Value& item, int amount);
    void sellEquipment(const Json::Value& item);
    void sellStack(ItemAction action, const Json::Value& item, int amount);
    void equip(const Json::Value& item);
    void merge(const Json::Value& fragment);
    void use(const Json::Value& item, int amount);
    void drink(const Json::Value& medicine);
    void openBoxes(const Json::Value& box, int amount);
    void sale(int qlty);
    void onSale(const Reply& reply);
    void send(Request& request, Sequel onDone = {});
    void onHttpRequestCompleted(const Reply& reply, const Sequel& onDone);

    std::shared_ptr<Layout> m_ui;
    TabRow m_tabs;
    std::array<std::shared_ptr<GoodsContainer>, BagTabCount> m_lists;
    BagTab m_tab = BagTabEquipment;
    std::string m_returnLayer;
};

/// For the onPopBack() of a screen over which item pop-ups open.
void handToBag(const Value& result);

} // namespace qen
