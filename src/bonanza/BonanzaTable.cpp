/*
 * Resets a list's look and row sizing in one call, without registering cells or loading anything.
 */
#include "bonanza/BonanzaTable.h"

#include "platform/ui/TableView.h"

namespace ruvo {

void BonanzaTable::prepare(ui::TableView& table)
{
    table.setHidden(true);
    table.layer().cornerRadius = 10;
    table.setClipsToBounds(true);
    table.setEstimatedRowHeight(400);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
}

} // namespace ruvo
