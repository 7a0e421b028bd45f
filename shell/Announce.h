// SPDX-License-Identifier: MIT
#pragma once
// Speech for what a screen reader would not say by itself. AT-SPI readers speak a change of the
// focused object's description, taking the new text from the event; Qt 6.4's bridge sends such
// changes with the object in place of the text, which they cannot speak. So the change goes out
// here, through the bridge's own connection to the accessibility bus.

class QString;
class QWidget;

namespace quorvel {

/// Has screen readers say `text` about `widget`, the object with the keyboard focus, at once.
/// When `text` is not the widget's description, a second change restores that description, so
/// that readers which keep descriptions keep the right one.
void Announce(QWidget& widget, const QString& text);

/// Makes `text` the description of `widget` that assistive technology reads (without Qt's own
/// change event) and announces it.
void DescribeAloud(QWidget& widget, const QString& text);

/// The description DescribeAloud gave `widget`, or a null string.
[[nodiscard]] QString DescribedAloud(const QWidget& widget);

}  // namespace quorvel
