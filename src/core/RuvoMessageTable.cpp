#include "core/RuvoMessageTable.h"

namespace ruvo {

const RuvoMessageTable& RuvoMessageTable::shared()
{
    static const RuvoMessageTable* table = new RuvoMessageTable;
    return *table;
}

const RuvoMessageTable::Entry* RuvoMessageTable::find(std::string_view name) const
{
    auto it = m_byName.find(name);
    return it != m_byName.end() ? it->second : nullptr;
}

// A name spells its operation's base name, then "With" and the first label
// capitalised (only capitalised when the label starts with a preposition, as
// "onComplete" does), then every further label, each followed by a colon.
RuvoMessageTable::RuvoMessageTable()
{
    for (auto* area : { &configurationMessages, &navigationMessages, &webMessages, &eventMessages, &userMessages,
             &dataGetterMessages }) {
        for (auto& entry : area())
            m_entries.push_back(std::move(entry));
    }
    for (const auto& entry : m_entries)
        m_byName.emplace(entry.name, &entry);
}

} // namespace ruvo
