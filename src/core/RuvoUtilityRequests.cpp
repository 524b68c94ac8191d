/*
 * Builds the SDK's requests and the pieces of their addresses. A text address goes through
 * requestURL to the makeRequest overload that takes a URL, which sets the timeout and method and
 * adds the standard headers with default options. The query helpers are separate: a caller joins
 * their items to a path with pathWithQuery before asking for the request.
 */
#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URL.h>

namespace ruvo {

net::URLRequest RuvoUtility::makeRequest(std::string_view method, const net::URL& url)
{
    net::URLRequest request(url, net::URLRequest::defaultTimeout);
    request.setMethod(std::string(method));
    addStandardHeaders(request, {});
    return request;
}

net::URLRequest RuvoUtility::makeRequest(std::string_view method, std::string_view address)
{
    return makeRequest(method, requestURL(address));
}

// Gives a URL for every input, so makeRequest needs no failure path: an address that does not
// parse is percent-encoded into a relative reference.
net::URL RuvoUtility::requestURL(std::string_view address)
{
    if (auto url = net::URL::parse(address))
        return *url;
    // The query can carry user values, so it is cut off before the address is logged.
    log::debug("request address is not a URL: " + withoutQuery(address));
    // "./" keeps the reference non-empty and its first segment free of a scheme.
    return *net::URL::parse("./" + net::URL::encodeComponent(address));
}

std::string RuvoUtility::withoutQuery(std::string_view address)
{
    // Without a "?" find gives npos, and substr then keeps the whole address.
    return std::string(address.substr(0, address.find('?')));
}

// Only the values are encoded; the path and the item names go in as they are and must already be
// fit for a URL. "list" with page=2 and size=10 gives "list?page=2&size=10"; no items leave the
// path unchanged.
std::string RuvoUtility::pathWithQuery(std::string_view path, const std::vector<QueryItem>& items)
{
    std::string text(path);
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "?" : "&") + items[i].name + "=" + net::URL::encodeComponent(items[i].value);
    return text;
}

RuvoUtility::QueryItem RuvoUtility::partnerItem()
{
    return { "partner", Ruvo::RUVO_PARTNER_TOKEN.get() };
}

RuvoUtility::QueryItem RuvoUtility::contactNumberItem()
{
    return { "contact_number", reloadExternalUserId() };
}

void RuvoUtility::addStandardHeaders(net::URLRequest& request, const HeaderOptions& options)
{
    const auto facts = device::Device::current().facts();
    request.addValue("Content-Type", "application/json");
    request.addValue("Accept", "application/json");
    request.addValue("X-Package-Name", packageName().value_or(""));
    // The id is reloaded only when it will be sent; without the option X-EXT-UID is left out
    // altogether, not sent empty.
    const std::string externalUserId = options.sendExternalUserId ? reloadExternalUserId() : "";
    // Read once, so that X-User-Token and X-Android-Id carry the same value.
    const auto vendorIdentifier = deviceIdentifier();
    request.addValue("X-GAID", facts.advertisingIdentifier);
    request.addValue("X-User-Token", vendorIdentifier);
    request.addValue("X-Key", Ruvo::RUVO_PARTNER_TOKEN.get());
    if (options.sendExternalUserId)
        request.addValue("X-EXT-UID", externalUserId);
    request.addValue("X-SDK-Version-Code", facts.bundleVersion.value_or(""));
    request.addValue("X-SDK-Version-Name", facts.bundleShortVersion.value_or(""));
    request.addValue("X-App-Version-Code", "0");
    request.addValue("X-App-Version-Name", "1.0");
    request.addValue("X-Android-Id", vendorIdentifier);
    request.addValue("X-App-Data", appData(options.eventName, options.eventValue, options.isInternalEvent));
    request.addValue("environment", Ruvo::ENVIRONMENT.get());
    request.addValue("X-User-Segment", Ruvo::SEGMENT_ID.get());
}

} // namespace ruvo
