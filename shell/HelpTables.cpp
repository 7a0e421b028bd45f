// SPDX-License-Identifier: MIT
#include "HelpTables.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace quorvel {
namespace {

// Rewrites the tables directly in the document's root frame as bulleted lists. TablesAsLists takes
// the first table it finds, has RowEntries collect its rows through CellText, removes it and
// writes the entries in its place. It then searches again from the start, since each removal
// changes the frames, until no table is left.
QString CellText(const QTextTable& table, int row, int column) {
  QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
  cursor.setPosition(table.cellAt(row, column).lastCursorPosition().position(),
                     QTextCursor::KeepAnchor);
  return cursor.selectedText().simplified();
}

// One entry per row: two columns read as a term and its meaning, more as named cells.
QStringList RowEntries(const QTextTable& table) {
  QStringList entries;
  // Row 0 holds the headings, so a table with no other row yields no entries and simply
  // disappears.
  for (int row = 1; row < table.rows(); ++row) {
    if (table.columns() == 2) {
      entries << CellText(table, row, 0) + QStringLiteral(": ") + CellText(table, row, 1);
      continue;
    }
    QStringList cells;
    for (int column = 0; column < table.columns(); ++column) {
      cells << CellText(table, 0, column) + QStringLiteral(": ") + CellText(table, row, column);
    }
    entries << cells.join(QStringLiteral("; "));
  }
  return entries;
}

}  // namespace

void TablesAsLists(QTextDocument& document) {
  for (;;) {
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
      table = qobject_cast<QTextTable*>(frame);
      if (table != nullptr) break;
    }
    if (table == nullptr) return;
    const QStringList entries = RowEntries(*table);
    QTextCursor cursor(&document);
    // Placed just before the table while it still exists; the pointer must not be used after the
    // rows are removed.
    cursor.setPosition(table->firstPosition() - 1);
    table->removeRows(0, table->rows());  // the table goes with its last row
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    for (qsizetype i = 0; i < entries.size(); ++i) {
      if (i == 0) {
        cursor.insertList(bullets);
      } else {
        // A new block continues the list of the one before.
        cursor.insertBlock();
      }
      cursor.insertText(entries[i]);
    }
  }
}

}  // namespace quorvel
