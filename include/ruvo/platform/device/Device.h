#pragma once

#include <ruvo/platform/device/DeviceFacts.h>

#include <functional>
#include <mutex>

namespace ruvo::store {
class DefaultsStore;
}

namespace ruvo::device {

// The one provider of device and host facts. Thread-safe.
class Device {
public:
    // Detected defaults; the vendor identifier lives in the standard store.
    static Device& current();

    explicit Device(store::DefaultsStore& store);

    DeviceFacts facts() const;
    // The host (at start-up) and tests change facts here.
    void update(const std::function<void(DeviceFacts&)>& change);
    // Back to the detected defaults.
    void reset();

    // A random UUID made on first use and kept in the store, so it stays the
    // same for the installation.
    std::string vendorIdentifier();

    // The injected list, else the machine's: the first interface that is up,
    // not loopback and wired or wireless is named "en0", as a phone names its
    // Wi-Fi; the others keep their names.
    std::vector<NetworkInterface> networkInterfaces() const;

    static DeviceFacts detectedFacts();
    static std::vector<NetworkInterface> systemNetworkInterfaces();

private:
    store::DefaultsStore& m_store;
    mutable std::mutex m_mutex;
    DeviceFacts m_facts;
};

} // namespace ruvo::device
