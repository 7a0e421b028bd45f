// SPDX-License-Identifier: MIT
#pragma once
// The help's tables as lists. Read through assistive technology, a table's cells run together
// without their headings; as a list, each row is one entry that names its cells.

class QTextDocument;

namespace quorvel {

/// Replaces every table of `document` by a bulleted list with one entry per row below the
/// heading row: "Heading: cell; Heading: cell", or "first cell: second cell" for two columns.
void TablesAsLists(QTextDocument& document);

}  // namespace quorvel
