// SPDX-License-Identifier: MIT
#include "Announce.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace quorvel {
namespace {

// The names under which Qt's bridge serves the accessible objects (Qt 6.4).
constexpr const char* kBridgeConnection = "a11y";
constexpr const char* kObjectPathPrefix = "/org/a11y/atspi/accessible/";
constexpr const char* kApplicationPath = "/org/a11y/atspi/accessible/root";
constexpr const char* kObjectEvents = "org.a11y.atspi.Event.Object";
constexpr const char* kSaidDescription = "quorvelDescribedAloud";

// An AT-SPI object reference: the bus name of the application and the object's path.
struct ObjectReference {
  QString Service;
  QDBusObjectPath Path;
};

// Written as the D-Bus structure (so), a string and then an object path; operator>> must read the
// fields in this same order, and registering the type needs both operators.
QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference) {
  argument.beginStructure();
  argument << reference.Service << reference.Path;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference) {
  argument.beginStructure();
  argument >> reference.Service >> reference.Path;
  argument.endStructure();
  return argument;
}

}  // namespace
}  // namespace quorvel

// Has to stand at global scope, hence the namespace closed above and reopened below, and must come
// before QVariant::fromValue is used on the type.
Q_DECLARE_METATYPE(quorvel::ObjectReference)

namespace quorvel {
namespace {

// Sends "the description of `object` is now `text`", as the bridge would with the text.
void SendDescriptionChange(const QDBusConnection& bus, QAccessibleInterface& object,
                           const QString& text) {
  // Being a static local, this registers the type once, on the first call; without it QtDBus
  // cannot marshal the reference appended below.
  static const QMetaType kReferenceType = qDBusRegisterMetaType<ObjectReference>();
  (void)kReferenceType;
  // An object with the id 7 gets the path /org/a11y/atspi/accessible/7.
  const QString path =
      QLatin1String(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(&object));
  QDBusMessage change = QDBusMessage::createSignal(path, QLatin1String(kObjectEvents),
                                                   QStringLiteral("PropertyChange"));
  // The body has the signature siiv(so). QDBusVariant keeps the text a variant on the wire; a bare
  // QString would go out as s.
  change << QStringLiteral("accessible-description") << 0 << 0
         << QVariant::fromValue(QDBusVariant(text))
         << QVariant::fromValue(ObjectReference{bus.baseService(),
                                                QDBusObjectPath(QLatin1String(kApplicationPath))});
  bus.send(change);
}

}  // namespace

void Announce(QWidget& widget, const QString& text) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* object = QAccessible::queryAccessibleInterface(&widget);
  // Looks up an existing connection by name and opens none; if there is none of that name,
  // isConnected() is false and nothing is sent.
  const QDBusConnection bus{QLatin1String(kBridgeConnection)};
  if (object == nullptr || !bus.isConnected()) return;
  SendDescriptionChange(bus, *object, text);
  const QString description = object->text(QAccessible::Description);
  if (description != text) SendDescriptionChange(bus, *object, description);
}

void DescribeAloud(QWidget& widget, const QString& text) {
  // Set before announcing, so that an accessible interface that reads this property already
  // returns `text` when Announce compares, and no second change follows.
  widget.setProperty(kSaidDescription, text);
  Announce(widget, text);
}

QString DescribedAloud(const QWidget& widget) {
  // A dynamic property that was never set comes back as an invalid QVariant.
  const QVariant said = widget.property(kSaidDescription);
  return said.isValid() ? said.toString() : QString();
}

}  // namespace quorvel
