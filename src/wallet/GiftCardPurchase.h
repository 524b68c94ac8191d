#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

struct GiftCardData;

// A gift-card purchase, POST buy_gift_cards, as the list and the detail
// screens send it: one request at a time per purchase, so that a double tap
// never buys twice.
class GiftCardPurchase {
public:
    // The reply, read as plain JSON: "success" only as a Boolean, "message"
    // only as a string.
    struct Reply {
        bool success = false;
        std::optional<std::string> message;
    };

    // Nothing when the data is no JSON object with a Boolean "success".
    static std::optional<Reply> read(std::string_view data);

    // The server's product code and price, both needed for a purchase.
    static bool isSellable(const GiftCardData& card);

    // True while a request of this purchase runs.
    bool isRunning() const { return *m_running; }

    // Sends {"name","email","sku","price"} unless a request is running
    // (false, nothing sent). `done` runs on the main queue with the reply, or
    // with nothing after a transport failure or a reply that is no such
    // object (a console line each); it should hold its screen weakly. Main
    // thread.
    bool send(const std::string& name, const std::string& email, const std::string& sku, const std::string& price,
        std::function<void(std::optional<Reply> reply)> done);

private:
    // Shared with the request, which may end after its screen.
    std::shared_ptr<bool> m_running = std::make_shared<bool>(false);
};

} // namespace ruvo
