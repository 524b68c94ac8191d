/*
 * Measures how fast a table view recycles cells while its content offset moves down in steps. One
 * label cell class is registered and dequeued by name, and a data source reports a row count and
 * fills cells on request. The table is loaded once before timing, so the loop covers offset
 * changes alone.
 */
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/TableViewDataSource.h>

#include <benchmark/benchmark.h>

using namespace ruvo;

namespace {

class BenchCell : public ui::TableViewCell {
public:
    void awakeFromNib() override { titleLbl = add<ui::Label>("titleLbl", { 10, 10, 300, 20 }); }
    std::shared_ptr<ui::Label> titleLbl;
};

struct Rows : ui::TableViewDataSource {
    int count = 0;
    int numberOfRows(ui::TableView&, int) override { return count; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override
    {
        // A dequeued cell may still carry another row's text, so the label is written on every
        // call.
        auto cell = table.dequeue<BenchCell>("BenchCell", indexPath);
        cell->titleLbl->setText("Row " + std::to_string(indexPath.row));
        return cell;
    }
};

// One row further down per iteration, as a finger scrolls a long list: one
// cell back to the pool, one filled again.
void scrollTableByOneRow(benchmark::State& state)
{
    ui::ScreenRegistry::shared().registerView<BenchCell>("BenchCell");
    auto rows = std::make_shared<Rows>();
    rows->count = static_cast<int>(state.range(0));
    auto table = std::make_shared<ui::TableView>();
    table->setFrame({ 0, 0, 375, 600 });
    table->registerCell("BenchCell", "BenchCell");
    table->setDataSource(rows);
    table->reloadData();
    const double end = table->contentSize().height - 600;
    double offset = 0;
    for (auto _ : state) {
        // Wraps to the top before passing the end. With rows 44 tall, 200 rows give an end of 8800
        // - 600 = 8200: offset 8184 is the last, as 8228 exceeds it.
        offset = offset + 44 > end ? 0 : offset + 44;
        table->setContentOffset({ 0, offset });
    }
}
BENCHMARK(scrollTableByOneRow)->Arg(200)->Arg(10000);

} // namespace
