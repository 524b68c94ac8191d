#pragma once

#include <ruvo/MessageValue.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ruvo {

class Ruvo;

// The one list of the facade's message names: every public operation (and
// the few internal ones hosts may reach) under the name made of its base name
// and argument labels, with the entry that converts the arguments and calls
// the operation.
class RuvoMessageTable {
public:
    struct Entry {
        std::string name;
        std::string baseName;
        std::vector<std::string> labels;
        // Nothing when the arguments do not fit (already logged).
        std::function<std::optional<MessageValue>(Ruvo&, const std::vector<MessageValue>&)> invoke;
    };

    static const RuvoMessageTable& shared();

    const std::vector<Entry>& entries() const { return m_entries; }
    const Entry* find(std::string_view name) const;

private:
    RuvoMessageTable();

    // The operations by area, each list in its own file (the table is a
    // friend of the facade, so internal operations are reachable from them).
    static std::vector<Entry> configurationMessages();
    static std::vector<Entry> webMessages();

    // Page opening and presentation, web pages and deep links.
    static std::vector<Entry> navigationMessages();

    // Events and install tracking; identity, profile, login, segments, push token.
    static std::vector<Entry> eventMessages();
    static std::vector<Entry> userMessages();
    // The data getters.
    static std::vector<Entry> dataGetterMessages();

    std::vector<Entry> m_entries;
    std::unordered_map<std::string_view, const Entry*> m_byName;
};

} // namespace ruvo
