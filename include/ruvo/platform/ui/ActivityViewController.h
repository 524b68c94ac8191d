#pragma once

#include <ruvo/platform/ui/ViewController.h>

namespace ruvo::ui {

class DimmingView;

// The share sheet: the items to share, presented from a source view. Its view
// is the sheet (a ShareSheetView), which lies along the bottom of a dimmed
// window and shows the items; its "Close" button dismisses it. Tests read the
// items of the presented sheet and close it with dismiss().
class ActivityViewController : public ViewController {
public:
    struct Item {
        enum class Kind { Text, URL, Absent };
        Kind kind = Kind::Absent;
        std::string value {};

        static Item text(std::string value) { return { Kind::Text, std::move(value) }; }
        static Item url(std::string value) { return { Kind::URL, std::move(value) }; }
        // The place of an item that could not be made (a text that is no URL).
        static Item absent() { return {}; }
        bool operator==(const Item&) const = default;
    };

    explicit ActivityViewController(std::vector<Item> items);

    const std::vector<Item>& items() const { return m_items; }
    std::shared_ptr<View> popoverSourceView() const { return m_sourceView.lock(); }
    void setPopoverSourceView(const std::shared_ptr<View>& view) { m_sourceView = view; }

protected:
    void loadView() override;
    std::shared_ptr<View> presentationView() override;

private:
    void close();

    std::vector<Item> m_items;
    std::weak_ptr<View> m_sourceView;
    std::shared_ptr<DimmingView> m_dimmingView;
};

} // namespace ruvo::ui
