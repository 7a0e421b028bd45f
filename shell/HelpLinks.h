// SPDX-License-Identifier: MIT
#pragma once
// The help's links as assistive technology meets them: each link of the document is an object of
// its own, a child of the help's text, with the role of a link, its words as its name, and an
// action that follows it. They are made when first asked for, from the document as it is then.

#include <QAccessibleInterface>
#include <QPointer>
#include <QString>
#include <vector>

class QTextDocument;

namespace quorvel {

class HelpBrowser;

/// A link of the document: its characters [Start, End) and where it leads.
struct HelpLink {
  int Start = 0;
  int End = 0;
  QString Href;
};

/// Every link of `document`, in the order of the text.
[[nodiscard]] std::vector<HelpLink> LinksOf(const QTextDocument& document);

class HelpLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  HelpLinkAccessible(HelpBrowser* help, HelpLink link);

  [[nodiscard]] bool isValid() const override;
  [[nodiscard]] QObject* object() const override;
  [[nodiscard]] QWindow* window() const override;
  [[nodiscard]] QAccessibleInterface* parent() const override;
  [[nodiscard]] QAccessibleInterface* child(int index) const override;
  [[nodiscard]] int childCount() const override;
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
  [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
  [[nodiscard]] QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  [[nodiscard]] QRect rect() const override;
  [[nodiscard]] QAccessible::Role role() const override;
  [[nodiscard]] QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  [[nodiscard]] QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QPointer<HelpBrowser> Help;
  HelpLink Target;
};

}  // namespace quorvel
