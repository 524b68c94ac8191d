/*
 * Gathers what the server says about an offer in one flat type shared by the different offer
 * kinds, with nested lists for prizes, milestones, currencies and referral events. The
 * offer_type_code tells the kinds apart; the type itself does not tie any member to a kind. Since
 * no key is required, a missing one does not make the offer invalid, and screens have to test the
 * members they use. Nested elements are read through the fields() of their own types.
 */
#pragma once

#include "core/models/RuvoCurrency.h"
#include "core/models/RuvoOfferEvent.h"
#include "core/models/RuvoOfferMilestones.h"
#include "core/models/RuvoOfferPrizes.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One offer (campaign) as the server describes it: an element of the app-info
// reply's offers, and the offer of the referral screens' offer-details reply.
// Every member is optional; text members may hold HTML.
struct RuvoOffers {
    std::optional<std::int64_t> id;
    std::optional<bool> checked_in;
    std::optional<bool> show_referral_button;
    std::optional<std::int64_t> min_reward;
    std::optional<std::int64_t> max_reward;
    std::optional<std::int64_t> streak;
    std::optional<std::int64_t> total_streak;
    // Start and end are kept as the server's text; nothing here parses them or checks that one
    // precedes the other.
    std::optional<std::string> starts_at;
    std::optional<std::string> ends_at;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> bg_theme;
    std::optional<std::string> image_url;
    // One of RuvoOfferTypeCode's values, compared whole and case-sensitively.
    std::optional<std::string> offer_type_code;
    std::optional<std::string> offer_type_title;
    std::optional<std::string> currency_label;
    std::optional<std::string> currency_icon_url;
    std::optional<std::string> button_text;
    std::optional<std::vector<RuvoOfferPrizes>> offer_prizes;
    std::optional<std::string> details;
    std::optional<std::string> offer_terms;
    std::optional<std::string> current_level;
    std::optional<std::string> current_level_icon_url;
    // A milestone's value is text while streak is a number, so one has to be converted before the
    // two can be compared: "7" against 7.
    std::optional<std::vector<RuvoOfferMilestones>> milestones;
    std::optional<std::string> deeplink;
    // Text, unlike the streak members, so it needs parsing before it can be used as a number.
    std::optional<std::string> reward_on_every;
    // Elements use the keys "label" and "icon_url", whereas the offer's own currency comes under
    // "currency_label" and "currency_icon_url". Neither is filled from the other.
    std::optional<std::vector<RuvoCurrency>> currencies;
    std::optional<std::string> event_name;
    std::optional<std::string> time_text;
    std::optional<std::string> tnc;
    std::optional<std::string> click_action;
    // Separate from show_tnc, and both can be empty: a missing tnc_accepted is not the same as a
    // decoded false.
    std::optional<bool> tnc_accepted;
    std::optional<bool> show_tnc;
    // Present (0 included): the check-in button follows the deeplink instead of checking in.
    std::optional<std::int64_t> event_id;
    std::optional<bool> show_banner;
    std::optional<bool> is_live;
    std::optional<std::vector<RuvoOfferEvent>> offer_events;

    static void fields(json::Fields<RuvoOffers>& f)
    {
        f.optional("id", &RuvoOffers::id);
        f.optional("checked_in", &RuvoOffers::checked_in);
        f.optional("show_referral_button", &RuvoOffers::show_referral_button);
        f.optional("min_reward", &RuvoOffers::min_reward);
        f.optional("max_reward", &RuvoOffers::max_reward);
        f.optional("streak", &RuvoOffers::streak);
        f.optional("total_streak", &RuvoOffers::total_streak);
        f.optional("starts_at", &RuvoOffers::starts_at);
        f.optional("ends_at", &RuvoOffers::ends_at);
        f.optional("title", &RuvoOffers::title);
        f.optional("description", &RuvoOffers::description);
        f.optional("bg_theme", &RuvoOffers::bg_theme);
        f.optional("image_url", &RuvoOffers::image_url);
        // Read as plain text, so a code that RuvoOfferTypeCode does not list is still stored. Code
        // that picks a cell or screen needs a branch for such a value and for none.
        f.optional("offer_type_code", &RuvoOffers::offer_type_code);
        f.optional("offer_type_title", &RuvoOffers::offer_type_title);
        f.optional("currency_label", &RuvoOffers::currency_label);
        f.optional("currency_icon_url", &RuvoOffers::currency_icon_url);
        f.optional("button_text", &RuvoOffers::button_text);
        f.optional("offer_prizes", &RuvoOffers::offer_prizes);
        f.optional("details", &RuvoOffers::details);
        f.optional("offer_terms", &RuvoOffers::offer_terms);
        f.optional("current_level", &RuvoOffers::current_level);
        f.optional("current_level_icon_url", &RuvoOffers::current_level_icon_url);
        f.optional("milestones", &RuvoOffers::milestones);
        f.optional("deeplink", &RuvoOffers::deeplink);
        f.optional("reward_on_every", &RuvoOffers::reward_on_every);
        f.optional("currencies", &RuvoOffers::currencies);
        f.optional("event_name", &RuvoOffers::event_name);
        f.optional("time_text", &RuvoOffers::time_text);
        f.optional("tnc", &RuvoOffers::tnc);
        f.optional("click_action", &RuvoOffers::click_action);
        f.optional("tnc_accepted", &RuvoOffers::tnc_accepted);
        f.optional("show_tnc", &RuvoOffers::show_tnc);
        // The member must stay an optional: as a plain integer, or read with value_or(0), a
        // missing id would look like an id of 0, and the check-in button treats the two
        // differently.
        f.optional("event_id", &RuvoOffers::event_id);
        f.optional("show_banner", &RuvoOffers::show_banner);
        f.optional("is_live", &RuvoOffers::is_live);
        f.optional("offer_events", &RuvoOffers::offer_events);
    }
};

} // namespace ruvo
