#pragma once

#include <ruvo/platform/ui/ViewController.h>

namespace ruvo::ui {

class NavigationController;

// Tabs of controllers, one shown at a time. With more than five, the first four
// are tabs and the rest are reached through the "more" navigation controller:
// selecting one of them pushes it there.
class TabBarController : public ViewController {
public:
    static constexpr std::size_t kMaxTabs = 5;

    void setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers);
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return m_controllers; }

    std::size_t selectedIndex() const { return m_selected; }
    // An index past the end changes nothing.
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<ViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<ViewController>& controller);

    const std::shared_ptr<NavigationController>& moreNavigationController();

    std::shared_ptr<ViewController> topmostViewController() override;

protected:
    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;
    bool managesChildAppearance() const override { return true; }

private:
    bool isUnderMore(std::size_t index) const;
    // The child whose view the tab bar controller shows.
    std::shared_ptr<ViewController> shownChild() const;

    std::vector<std::shared_ptr<ViewController>> m_controllers;
    std::size_t m_selected = 0;
    std::shared_ptr<NavigationController> m_more;
    std::shared_ptr<ViewController> m_moreList;
};

} // namespace ruvo::ui
