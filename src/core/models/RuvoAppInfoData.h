/*
 * Binds the settings object of the app-info reply to typed members: fields() pairs each JSON key
 * with the member that receives it. The pop-up, the offers and the balances are read through the
 * fields() of their own types, so a changed key inside one of them is changed in that type's
 * header. Since popup_data is the one required key, a reader of the other members has to allow for
 * a setting that was not sent.
 */
#pragma once

#include "core/models/RuvoBalances.h"
#include "core/models/RuvoNotificationData.h"
#include "core/models/RuvoOffers.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The "info" object of the app-info reply: the partner programme's server-side
// settings and the user's offers.
struct RuvoAppInfoData {
    // An empty optional is a third state beside true and false. A decoded false makes "if
    // (show_wallet)" true, because that tests presence; "*show_wallet" or value_or() gives the
    // setting itself.
    std::optional<bool> show_wallet;
    std::optional<bool> native_tournament_screen;
    std::optional<std::string> tournament_url;
    std::optional<bool> show_popup;
    // Required, even while show_popup is false; an empty object will do.
    RuvoNotificationData popup_data {};
    std::optional<std::string> offer_screen_url;
    std::optional<std::string> base_url;
    std::optional<std::string> site_data;
    std::optional<bool> show_redeem;
    // In the server's order: screens address an offer by its index.
    std::optional<std::vector<RuvoOffers>> offers;
    std::optional<std::string> user_name;
    std::optional<std::string> ext_uid;
    std::optional<std::string> bg_theme;
    std::optional<std::string> sc_theme;
    std::optional<std::string> sc_secondary_theme;
    // No list and an empty list are different states, so test for presence before looping.
    std::optional<std::vector<RuvoBalances>> balances;
    std::optional<bool> show_action_button_in_rewards;
    std::optional<bool> offers_show_currency_name;
    std::optional<bool> offers_show_currency_list;
    std::optional<bool> rewards_show_currency_name;
    std::optional<bool> rewards_show_currency_list;

    // A member without a line here keeps its default whatever the server sends. Renaming a member
    // leaves the reply format alone; changing a key string does not.
    static void fields(json::Fields<RuvoAppInfoData>& f)
    {
        f.optional("show_wallet", &RuvoAppInfoData::show_wallet);
        f.optional("native_tournament_screen", &RuvoAppInfoData::native_tournament_screen);
        f.optional("tournament_url", &RuvoAppInfoData::tournament_url);
        f.optional("show_popup", &RuvoAppInfoData::show_popup);
        // An empty object passes because the keys inside RuvoNotificationData are all optional.
        f.required("popup_data", &RuvoAppInfoData::popup_data);
        f.optional("offer_screen_url", &RuvoAppInfoData::offer_screen_url);
        f.optional("base_url", &RuvoAppInfoData::base_url);
        f.optional("site_data", &RuvoAppInfoData::site_data);
        f.optional("show_redeem", &RuvoAppInfoData::show_redeem);
        f.optional("offers", &RuvoAppInfoData::offers);
        f.optional("user_name", &RuvoAppInfoData::user_name);
        f.optional("ext_uid", &RuvoAppInfoData::ext_uid);
        f.optional("bg_theme", &RuvoAppInfoData::bg_theme);
        f.optional("sc_theme", &RuvoAppInfoData::sc_theme);
        f.optional("sc_secondary_theme", &RuvoAppInfoData::sc_secondary_theme);
        f.optional("balances", &RuvoAppInfoData::balances);
        f.optional("show_action_button_in_rewards", &RuvoAppInfoData::show_action_button_in_rewards);
        f.optional("offers_show_currency_name", &RuvoAppInfoData::offers_show_currency_name);
        f.optional("offers_show_currency_list", &RuvoAppInfoData::offers_show_currency_list);
        f.optional("rewards_show_currency_name", &RuvoAppInfoData::rewards_show_currency_name);
        f.optional("rewards_show_currency_list", &RuvoAppInfoData::rewards_show_currency_list);
    }
};

} // namespace ruvo
