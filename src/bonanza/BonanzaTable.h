#pragma once

namespace ruvo::ui {
class TableView;
}

namespace ruvo {

// The list of each bonanza screen as every appearance leaves it: hidden
// until a reply shows it, its corners rounded (10) and clipped, its rows
// sizing themselves from an estimate of 400.
class BonanzaTable {
public:
    BonanzaTable() = delete;

    static void prepare(ui::TableView& table);
};

} // namespace ruvo
