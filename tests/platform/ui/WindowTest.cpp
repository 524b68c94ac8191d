/*
 * Checks which controllers a window keeps alive because their views were added straight to it, and
 * which it leaves to other owners. PopupVC stands for the first kind: nothing but the window holds
 * it, and it takes its view out either from a delayed task or from its button's action. Weak
 * pointers show when it is released, a virtual clock stands in for the two-second wait, and
 * test::pump runs the main loop turn. The last test covers root, presented and child controllers,
 * whose appearance events go to a shared log.
 */
#include "platform/ui/RecordingScreen.h"
#include "support/MainLoop.h"
#include "support/WindowHost.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// A toast-like pop-up: removes itself after a delay, or when its button is
// tapped, and then still reads its own members.
class PopupVC : public ui::ViewController {
public:
    // Null until loadView has run, so the view must be loaded before a test may use the button.
    std::shared_ptr<ui::Button> seeMoreBtn;
    std::string deeplink = "ruvo_wallet";
    // This and dismissals point at variables of the test, which must outlive the controller. Null
    // means that nothing is recorded.
    std::vector<std::string>* opened = nullptr;
    int* dismissals = nullptr;

    void seeMoreAction()
    {
        // Takes away what keeps the controller alive, while the lines below still read its
        // members. The controller must therefore last until the action has returned.
        view()->removeFromSuperview();
        if (opened)
            opened->push_back(deeplink);
    }

protected:
    void loadView() override
    {
        // The base class makes the view that the button is then added to, so it has to run first.
        ViewController::loadView();
        seeMoreBtn = view()->add<ui::Button>("seeMoreBtn", { 20, 700, 350, 44 });
    }
    void viewDidLoad() override
    {
        // shared_from_this needs an owner, so the controller has to be made with make_shared. The
        // cast brings the pointer back to PopupVC, the type the action belongs to.
        seeMoreBtn->addTarget(std::static_pointer_cast<PopupVC>(shared_from_this()), &PopupVC::seeMoreAction, ui::ControlEvent::TouchUpInside);
        // The queued task must not own the controller: a strong capture would keep a dismissed
        // pop-up alive until the delay had passed.
        std::weak_ptr<PopupVC> weakSelf = std::static_pointer_cast<PopupVC>(shared_from_this());
        dispatch::MainQueue::asyncAfter(2, [weakSelf] {
            if (auto self = weakSelf.lock()) {
                self->view()->removeFromSuperview();
                if (self->dismissals)
                    ++*self->dismissals;
            }
        });
    }
};

} // namespace

TEST(Window, PopupControllerLivesExactlyWhileItsViewIsInTheWindow)
{
    // Made before the pop-up, so that the delayed task waits on this clock and the test decides
    // when two seconds have gone by.
    dispatch::VirtualClock clock;
    test::WindowHost host;
    int dismissals = 0;
    std::weak_ptr<PopupVC> weakPopup;
    {
        auto popup = std::make_shared<PopupVC>();
        popup->dismissals = &dismissals;
        popup->view()->setFrame(host.window->bounds());
        host.window->addSubview(popup->view()); // as the presenter does: no reference kept
        weakPopup = popup;
    }
    test::pump();
    ASSERT_FALSE(weakPopup.expired()) << "the window keeps the pop-up's controller";
    EXPECT_EQ(host.window->overlayControllers().size(), 1U);

    weakPopup.lock()->view()->removeFromSuperview();
    test::pump();
    EXPECT_TRUE(weakPopup.expired()) << "released once its view left the window";
    EXPECT_TRUE(host.window->overlayControllers().empty());
    // Reaches the moment the task is due. The weak pointer no longer locks, so the counter is not
    // raised.
    clock.advance(2);
    EXPECT_EQ(dismissals, 0) << "its delayed task finds nothing to do";
}

TEST(Window, PopupTimesOutOrRemovesItselfFromItsOwnAction)
{
    dispatch::VirtualClock clock;
    test::WindowHost host;
    int dismissals = 0;
    std::vector<std::string> opened;
    auto show = [&] {
        auto popup = std::make_shared<PopupVC>();
        popup->dismissals = &dismissals;
        popup->opened = &opened;
        host.window->addSubview(popup->view());
        // Returns a weak pointer so that the test itself does not keep the pop-up alive; the
        // strong one ends with this call.
        return std::weak_ptr<PopupVC>(popup);
    };

    auto timed = show();
    clock.advance(2);
    EXPECT_EQ(dismissals, 1);
    test::pump();
    EXPECT_TRUE(timed.expired());

    auto tapped = show();
    tapped.lock()->seeMoreBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(opened, (std::vector<std::string> { "ruvo_wallet" })) << "the action finished on a live controller";
    test::pump();
    EXPECT_TRUE(tapped.expired());
}

TEST(Window, RootPresentedAndChildControllersAreNotPopups)
{
    // Declared first and so destroyed last, as the screens go on writing to it after they are
    // made.
    std::vector<std::string> log;
    test::WindowHost host;
    auto modal = std::make_shared<ui::ViewController>();
    host.root->present(modal, false);
    auto parent = host.root;
    auto overlay = std::make_shared<test::RecordingScreen>("Voucher", log);
    // The child gets its parent before its view enters the window, so by then the view belongs to
    // a child controller and not to a pop-up.
    parent->addChild(overlay);
    overlay->view()->setFrame(parent->view()->bounds());
    parent->view()->addSubview(overlay->view());
    overlay->didMove(parent);
    EXPECT_TRUE(host.window->overlayControllers().empty());
    EXPECT_EQ(log, (std::vector<std::string> { "Voucher.didLoad", "Voucher.willAppear", "Voucher.didAppear" }))
        << "a child appears when its view enters its visible parent";

    log.clear();
    overlay->view()->removeFromSuperview();
    EXPECT_EQ(log, (std::vector<std::string> { "Voucher.willDisappear", "Voucher.didDisappear" }));

    log.clear();
    auto next = std::make_shared<test::RecordingScreen>("Next", log);
    host.window->setRootViewController(next);
    EXPECT_EQ(log, (std::vector<std::string> { "Next.didLoad", "Next.willAppear", "Next.didAppear" }));
    // The replaced root must have gone through its disappearance, and its view must be out of the
    // window. viewIfLoaded asks for that view without loading it.
    EXPECT_EQ(host.navigation->appearance(), ui::ViewController::Appearance::Disappeared);
    EXPECT_EQ(host.navigation->viewIfLoaded()->window(), nullptr);
    EXPECT_EQ(host.window->subviews().front(), next->view());
}
