#pragma once

#include "engine/content/json_record.h"
#include "framework/tables/google_sheet_config_so.h"

#include <cstdint>
#include <string>
#include <vector>

namespace table_testing {

// A two-column table the table tests fill from downloads and shipped files.
struct Row {
    int32_t id = 0;
    std::string name;
};
ENGINE_JSON_RECORD(Row, id, name)

class RowTable final : public Mosskit::GoogleSheetConfigSO<Row> {
public:
    const std::vector<Row>& Datas() const { return _datas; }
};

}  // namespace table_testing
