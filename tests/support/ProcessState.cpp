/*
 * Saves state that tests change and puts it back when the object is destroyed. The constructors
 * read each value at once and push a closure holding that copy onto m_restore; the destructor runs
 * the closures. They refer to their targets by reference, so a facade passed in must outlive this
 * object.
 */
#include "support/ProcessState.h"

#include "core/widgets/DisplayFlags.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <nlohmann/json.hpp>

#include <array>
#include <ranges>

namespace ruvo::test {

namespace {

template <class T>
std::function<void()> restorer(Guarded<T>& value)
{
    // The target is captured by reference and its present value by copy, so later changes do not
    // reach `before`.
    return [&value, before = value.get()] { value.set(before); };
}

} // namespace

ProcessState::ProcessState()
{
    auto& settings = settings::Settings::shared();
    m_restore.push_back([&settings, before = settings.values()] { settings.setValues(before); });

    auto& store = store::DefaultsStore::standard();
    m_restore.push_back([&store, before = store.file()] {
        // Only the choice of file is restored: a store still on its old file is not reopened, and
        // what was written to it stays.
        if (store.file() != before)
            store.reopen(before);
    });

    auto& device = device::Device::current();
    m_restore.push_back([&device, before = device.facts()] {
        device.update([&](device::DeviceFacts& facts) { facts = before; });
    });

    m_restore.push_back([before = net::NetworkReachability::override()] {
        net::NetworkReachability::setOverride(before);
    });

    // The array's order is that of the indices below, so a flag added here needs its place in
    // both.
    m_restore.push_back([before = std::array { DisplayFlags::offersShowCurrencyName, DisplayFlags::offersShowCurrencyList,
                             DisplayFlags::rewardsWalletEnabled, DisplayFlags::rewardsShowCurrencyList }] {
        DisplayFlags::offersShowCurrencyName = before[0];
        DisplayFlags::offersShowCurrencyList = before[1];
        DisplayFlags::rewardsWalletEnabled = before[2];
        DisplayFlags::rewardsShowCurrencyList = before[3];
    });

    // A braced list has a single element type, so a new value belongs in the loop whose pointer
    // type it shares.
    for (auto* text : { &Ruvo::RUVO_PARTNER_TOKEN, &Ruvo::RUVO_EXTERNAL_USER_ID, &Ruvo::RUVO_USER_TOKEN,
             &Ruvo::ENVIRONMENT, &Ruvo::PACKAGE_NAME, &Ruvo::SEGMENT_ID, &Ruvo::RUVO_COLOR_PRIMARY,
             &Ruvo::RUVO_COLOR_PRIMARY_DARK, &Ruvo::RUVO_REFERRAL_CODE, &Ruvo::LABEL_TEXT, &Ruvo::CHECK_BACK_CLICK,
             &Ruvo::MAIN_URL, &Ruvo::RUVO_CLIENT_BASE_URL, &Ruvo::RUVO_CLIENT_BASE_STAGE_URL,
             &Ruvo::RUVO_CHECK_ROOT_VIEW, &Ruvo::RUVO_NOTIFICATION_STATE })
        m_restore.push_back(restorer(*text));
    for (auto* text : { &Ruvo::RUVO_USER_NAME, &Ruvo::PAGE_TO_OPEN, &Ruvo::acctnumber, &Ruvo::ifscNum,
             &Ruvo::acctname, &Ruvo::upiIdNum, &Ruvo::scratchCardCount })
        m_restore.push_back(restorer(*text));
    m_restore.push_back(restorer(Ruvo::scratchCardImage));
    m_restore.push_back(restorer(Ruvo::navigationController));
}

// Delegates first, so the facade's own values are saved last and restored before the process-wide
// ones.
ProcessState::ProcessState(Ruvo& facade)
    : ProcessState()
{
    m_restore.push_back(restorer(facade.publicIp));
    m_restore.push_back(restorer(facade.jsonData));
    m_restore.push_back(restorer(facade.window));
    m_restore.push_back(restorer(facade.delegate));
}

// Runs backwards, so if a value was saved twice its oldest copy is written last; the settings,
// saved first, return after the store is back on its file.
ProcessState::~ProcessState()
{
    for (auto& restore : std::ranges::reverse_view(m_restore))
        restore();
}

} // namespace ruvo::test
