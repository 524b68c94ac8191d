#include "core/widgets/ShareSheet.h"

#include "platform/net/URL.h"
#include "platform/ui/ActivityViewController.h"

namespace ruvo {

void ShareSheet::present(ui::ViewController& screen, const std::string& text)
{
    using Item = ui::ActivityViewController::Item;
    auto sheet = std::make_shared<ui::ActivityViewController>(
        std::vector<Item> { Item::text(text), net::URL::parse(text) ? Item::url(text) : Item::absent() });
    sheet->setPopoverSourceView(screen.view());
    screen.present(sheet, true);
}

} // namespace ruvo
