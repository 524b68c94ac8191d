#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ruvo::text {

// Values worked out from texts, kept by their text, the most recently used
// first, within a budget of memory: each entry costs its key's characters,
// what the caller says its value holds, and a fixed cost for the nodes. The
// least recently used go first when the budget is spent; a value that costs
// more than the whole budget is not kept. Any thread.
template <class Value>
class RecentByText {
public:
    static constexpr std::size_t kEntryCost = 128;

    explicit RecentByText(std::size_t budget)
        : m_budget(budget)
    {
    }

    std::optional<Value> find(std::string_view key)
    {
        std::lock_guard lock(m_mutex);
        auto it = m_index.find(key);
        if (it == m_index.end())
            return std::nullopt;
        m_order.splice(m_order.begin(), m_order, it->second);
        return it->second->value;
    }

    void insert(std::string_view key, Value value, std::size_t valueCost = 0)
    {
        const auto cost = key.size() + valueCost + kEntryCost;
        std::lock_guard lock(m_mutex);
        if (cost > m_budget || m_index.contains(key))
            return;
        m_order.push_front({ std::string(key), std::move(value), cost });
        m_index.emplace(m_order.front().key, m_order.begin());
        m_used += cost;
        while (m_used > m_budget) {
            m_used -= m_order.back().cost;
            m_index.erase(m_order.back().key);
            m_order.pop_back();
        }
    }

private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t cost;
    };

    std::mutex m_mutex;
    const std::size_t m_budget;
    std::size_t m_used = 0;
    // Most recent first; the index's keys view the entries' strings.
    std::list<Entry> m_order;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> m_index;
};

} // namespace ruvo::text
