// The client's tables, and beside them the columns and files that only the server reads. A feature declares those
// where it needs them:
//
//     struct BoxContents {
//         static constexpr const char* File = "treasurebox.csv";
//         static constexpr const char* Key = "code";
//         std::vector<SubItem> drops;
//         void read(const Row& row) { row.get("drops", drops); }
//     };
//     call.tables.own<BoxContents>()[code].drops
#pragma once

#include "data/StaticData.h"
#include "data/csv/Row.h"

#include <any>
#include <map>
#include <typeindex>

namespace qen::server {

class Tables : public StaticData {
public:
    /// `directory` ends in '/'.
    explicit Tables(std::string directory) : m_directory(std::move(directory)) { loadData(m_directory); }

    /// Read on first use.
    template <typename Record>
    const Table<Record>& own() const
    {
        std::any& table = m_own[typeid(Record)];
        if (!table.has_value()) {
            auto& records = table.emplace<Table<Record>>();
            Row::forEach(m_directory + Record::File, [&](const Row& row) {
                Record record;
                record.read(row);
                records.add(row.number(Record::Key), std::move(record));
            });
        }
        return std::any_cast<const Table<Record>&>(table);
    }

    /// From a setting that lists rising prices: the price after `bought` purchases. The last one holds for all further.
    int nthPrice(const std::string& name, int bought) const;

private:
    std::string m_directory;
    mutable std::map<std::type_index, std::any> m_own;
};

} // namespace qen::server
