/*
 * Reads an element of an offer's offer_events list, with separate reward figures for the two sides
 * of a referral. The figures are stored as sent, and none is worked out from another. An average
 * that is not sent stays empty even when its minimum and maximum are there.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One referral event of an offer and what it pays the referrer and the referee.
struct RuvoOfferEvent {
    // The record's own id, kept apart from event_id and offer_id; the three are separate keys and
    // one cannot stand in for another.
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> event_id;
    std::optional<std::int64_t> offer_id;
    std::optional<bool> reward_referee;
    std::optional<std::int64_t> budget_percent;
    std::optional<std::int64_t> event_budget;
    std::optional<std::int64_t> min_reward_referrer;
    std::optional<std::int64_t> max_reward_referrer;
    std::optional<std::int64_t> avg_reward_referrer;
    std::optional<std::int64_t> min_reward_referee;
    std::optional<std::int64_t> max_reward_referee;
    std::optional<std::int64_t> avg_reward_referee;
    std::optional<std::string> name;

    // The referrer and referee keys differ by a few letters and their members share one type. A
    // swapped pair would still compile and would give one side's reward as the other's, so check
    // both halves of a line when editing.
    static void fields(json::Fields<RuvoOfferEvent>& f)
    {
        f.optional("id", &RuvoOfferEvent::id);
        f.optional("event_id", &RuvoOfferEvent::event_id);
        f.optional("offer_id", &RuvoOfferEvent::offer_id);
        f.optional("reward_referee", &RuvoOfferEvent::reward_referee);
        f.optional("budget_percent", &RuvoOfferEvent::budget_percent);
        f.optional("event_budget", &RuvoOfferEvent::event_budget);
        f.optional("min_reward_referrer", &RuvoOfferEvent::min_reward_referrer);
        f.optional("max_reward_referrer", &RuvoOfferEvent::max_reward_referrer);
        f.optional("avg_reward_referrer", &RuvoOfferEvent::avg_reward_referrer);
        f.optional("min_reward_referee", &RuvoOfferEvent::min_reward_referee);
        f.optional("max_reward_referee", &RuvoOfferEvent::max_reward_referee);
        f.optional("avg_reward_referee", &RuvoOfferEvent::avg_reward_referee);
        f.optional("name", &RuvoOfferEvent::name);
    }
};

} // namespace ruvo
