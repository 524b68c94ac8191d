/*
 * Copies the switches a reply carries into the shared flags, so that a reply with just some of
 * them keeps what an earlier one set.
 */
#include "core/widgets/DisplayFlags.h"

namespace ruvo {

void DisplayFlags::fill(std::optional<bool> showCurrencyName, std::optional<bool> showCurrencyList,
    std::optional<bool> walletEnabled)
{
    // Tests presence, not value: a switch sent as false still turns its flag off.
    if (showCurrencyName)
        offersShowCurrencyName = *showCurrencyName;
    if (showCurrencyList)
        offersShowCurrencyList = *showCurrencyList;
    if (walletEnabled)
        rewardsWalletEnabled = *walletEnabled;
    if (showCurrencyList)
        rewardsShowCurrencyList = *showCurrencyList;
}

} // namespace ruvo
