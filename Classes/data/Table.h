// The records of one configuration table, in key order. No lookup can reach a record that is not there.
#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <utility>

namespace qen {

template <typename Record, typename Key = int>
class Table {
    using Map = std::map<Key, Record>;

public:
    /// Walks the records themselves, not pairs.
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = const Record*;
        using reference = const Record&;

        typename Map::const_iterator position;

        const Record& operator*() const { return position->second; }
        const Record* operator->() const { return &position->second; }
        Iterator& operator++()
        {
            ++position;
            return *this;
        }
        Iterator operator++(int) { return {position++}; }
        bool operator==(const Iterator&) const = default;
    };

    /// Null when there is no such record. Valid until the tables are loaded again.
    const Record* find(const Key& key) const
    {
        const auto found = m_records.find(key);
        return found == m_records.end() ? nullptr : &found->second;
    }

    /// The record, or one of zeros and empty texts when there is none.
    const Record& operator[](const Key& key) const
    {
        const Record* record = find(key);
        return record ? *record : blank();
    }

    bool contains(const Key& key) const { return m_records.contains(key); }
    int size() const { return static_cast<int>(m_records.size()); }
    bool empty() const { return m_records.empty(); }

    Iterator begin() const { return {m_records.begin()}; }
    Iterator end() const { return {m_records.end()}; }
    /// The records with the lowest and the highest key; blank in an empty table.
    const Record& front() const { return empty() ? blank() : m_records.begin()->second; }
    const Record& back() const { return empty() ? blank() : m_records.rbegin()->second; }

    /// The first record of a key wins.
    void add(const Key& key, Record record) { m_records.try_emplace(m_records.end(), key, std::move(record)); }
    void clear() { m_records.clear(); }
    /// For a table that completes the records of another while it loads.
    Record* edit(const Key& key) { return const_cast<Record*>(find(key)); }

private:
    static const Record& blank()
    {
        static const Record record{};
        return record;
    }

    Map m_records;
};

} // namespace qen
