/*
 * Pairs a text with a second item and presents both in one sheet through show. Both overloads pass
 * two items, with an absent one filling the second place when there is nothing to add.
 */
#include "core/widgets/ShareSheet.h"

#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/ui/ActivityViewController.h>

namespace ruvo {

namespace {

using Item = ui::ActivityViewController::Item;

bool isWebAddress(const std::string& text)
{
    const auto url = net::URL::parse(text);
    return url && url->isWebAddress();
}

void show(ui::ViewController& screen, std::vector<Item> items)
{
    auto sheet = std::make_shared<ui::ActivityViewController>(std::move(items));
    sheet->setPopoverSourceView(screen.view());
    screen.present(sheet, true);
}

} // namespace

void ShareSheet::present(ui::ViewController& screen, const std::string& text)
{
    show(screen, { Item::text(text), isWebAddress(text) ? Item::url(text) : Item::absent() });
}

void ShareSheet::present(ui::ViewController& screen, const std::string& text, const std::string& link)
{
    // The address test comes first and the empty test second, so an empty link becomes an absent
    // item instead of a blank text.
    auto shared = isWebAddress(link) ? Item::url(link) : link.empty() ? Item::absent() : Item::text(link);
    show(screen, { Item::text(text), std::move(shared) });
}

} // namespace ruvo
