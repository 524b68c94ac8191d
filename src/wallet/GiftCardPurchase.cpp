/*
 * Sends one gift-card purchase at a time and turns the raw answer into a `Reply` or nothing.
 * `send` raises a flag shared with its request, and the completion passes the data through `read`,
 * then lowers the flag and reports on the main queue.
 */
#include "wallet/GiftCardPurchase.h"

#include "core/RuvoNetworkCalls.h"
#include "wallet/GiftCardData.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/json/Members.h>
#include <ruvo/platform/json/Parse.h>
#include <ruvo/platform/log/Log.h>

#include <nlohmann/json.hpp>

namespace ruvo {

std::optional<GiftCardPurchase::Reply> GiftCardPurchase::read(std::string_view data)
{
    const auto reply = json::parse(data);
    // A `success` of 1 or "true" gives no reply at all, whereas a `message` of the wrong type is
    // just dropped.
    const auto* success = reply ? json::booleanMember(*reply, "success") : nullptr;
    if (!success)
        return std::nullopt;
    const auto* message = json::stringMember(*reply, "message");
    return Reply { *success, message ? std::optional(*message) : std::nullopt };
}

bool GiftCardPurchase::isSellable(const GiftCardData& card)
{
    return card.sku && !card.sku->empty() && card.value && !card.value->empty();
}

bool GiftCardPurchase::send(const std::string& name, const std::string& email, const std::string& sku,
    const std::string& price, std::function<void(std::optional<Reply> reply)> done)
{
    if (*m_running)
        return false;
    *m_running = true;
    const nlohmann::json body { { "name", name }, { "email", email }, { "sku", sku }, { "price", price } };
    RuvoNetworkCalls::sendJSONRequest(Ruvo::MAIN_URL.get() + "buy_gift_cards", body, "POST",
        [running = m_running, done = std::move(done)](bool success, std::string data) {
            std::optional<Reply> reply;
            if (!success)
                log::debug("buy_gift_cards: no reply");
            else if (!(reply = read(data)))
                log::debug("buy_gift_cards: reply is no JSON object with a Boolean success");
            // The flag is lowered on the main queue, where `send` tests it, and before `done`, so
            // that `done` may itself send again.
            dispatch::MainQueue::async([running, done, reply = std::move(reply)]() mutable {
                *running = false;
                done(std::move(reply));
            });
        });
    return true;
}

} // namespace ruvo
