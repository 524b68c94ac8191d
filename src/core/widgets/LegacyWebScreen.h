#pragma once

#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/web/LegacyWebViewDelegate.h>

#include <string>

namespace ruvo::ui {
class Label;
}
namespace ruvo::web {
class LegacyWebView;
}

namespace ruvo {

// What the navigation's voucher-link and spin-the-wheel screens share: one
// address, urlToOpen as it is when the view loads, shown in the older web view
// with a loading label until the first load ends; no page bridge, no
// settings, no offline alert. Only http and https addresses are loaded: a
// javascript:, file: or data: address set by an opener would run or read
// something else. It lives in the core so that a screen of any subsystem can
// open one by class name and hand it its address.
class LegacyWebScreen : public ui::ViewController, public web::LegacyWebViewDelegate {
public:
    std::shared_ptr<web::LegacyWebView> webView;
    std::shared_ptr<ui::Label> loaderLbl;
    std::string urlToOpen;

protected:
    // The web view below the status bar and the loading label over it.
    void loadView() override;
    void viewDidLoad() override;

private:
    void didFinishLoad(web::LegacyWebView& webView) override;
    void didFailLoad(web::LegacyWebView& webView, const net::URLError& error) override;
};

} // namespace ruvo
