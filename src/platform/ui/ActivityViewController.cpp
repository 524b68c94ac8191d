#include "platform/ui/ActivityViewController.h"

#include "platform/ui/Describe.h"

namespace ruvo::ui {

ActivityViewController::ActivityViewController(std::vector<Item> items)
    : m_items(std::move(items))
{
}

void ActivityViewController::describeProperties(std::vector<std::string>& out) const
{
    ViewController::describeProperties(out);
    for (const auto& item : m_items) {
        switch (item.kind) {
        case Item::Kind::Text:
            out.push_back("text=" + quotedText(item.value));
            break;
        case Item::Kind::URL:
            out.push_back("url=" + quotedText(item.value));
            break;
        case Item::Kind::Absent:
            out.push_back("absent");
            break;
        }
    }
}

} // namespace ruvo::ui
