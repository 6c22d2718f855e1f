#include "app/forms/accessible_text.h"

#include "app/forms/shell.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>

namespace {

struct Spoken {
    SpokenData data;
    QString announced;  // the value text screen readers were last told
};

std::function<void(QAccessibleEvent*)> announcementHandler;

void announce(QAccessibleEvent* event)
{
    if (announcementHandler)
        announcementHandler(event);
    else
        QAccessible::updateAccessibility(event);
}

QHash<const QObject*, Spoken>& spokenWidgets()
{
    static QHash<const QObject*, Spoken> widgets;
    return widgets;
}

class IndicatorInterface : public QAccessibleWidget {
public:
    explicit IndicatorInterface(IndicatorBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked();
        s.readOnly = true;
        s.focusable = false;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return box()->accessibleName().isEmpty() ? box()->text() : box()->accessibleName();
        case QAccessible::Description: //: What a screen reader says of a step's done-tick
            return box()->isChecked() ? QCoreApplication::translate("FormControls", "done")
                                      : QCoreApplication::translate("FormControls", "not done");
        default: return QAccessibleWidget::text(t);
        }
    }

    // An indicator offers nothing to press or toggle.
    QStringList actionNames() const override { return {}; }

private:
    IndicatorBox* box() const { return static_cast<IndicatorBox*>(widget()); }
};

class SpokenInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    SpokenInterface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override
    {
        const SpokenData* d = data();
        const std::function<QString()>* give = nullptr;
        if (d && t == QAccessible::Name)
            give = &d->name;
        else if (d && t == QAccessible::Description)
            give = &d->description;
        else if (d && t == QAccessible::Value)
            give = &d->value;
        if (give && *give)
            return (*give)();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && data() && data()->number)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return call(&SpokenData::number); }
    void setCurrentValue(const QVariant& value) override
    {
        if (const SpokenData* d = data(); d && d->setNumber && value.canConvert<double>())
            d->setNumber(value.toDouble());
    }
    QVariant maximumValue() const override { return call(&SpokenData::maximum); }
    QVariant minimumValue() const override { return call(&SpokenData::minimum); }
    QVariant minimumStepSize() const override { return data() ? QVariant(data()->step) : QVariant(); }

private:
    const SpokenData* data() const
    {
        const auto it = spokenWidgets().constFind(object());
        return it == spokenWidgets().constEnd() ? nullptr : &it->data;
    }
    QVariant call(std::function<double()> SpokenData::*member) const
    {
        const SpokenData* d = data();
        return d && d->*member ? QVariant((d->*member)()) : QVariant();
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<VistrelForm*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* box = dynamic_cast<IndicatorBox*>(widget))
        return new IndicatorInterface(box);
    if (const auto it = spokenWidgets().constFind(object); it != spokenWidgets().constEnd())
        return new SpokenInterface(widget, it->data.role);
    return nullptr;
}

// Makes sure the widget's interface is ours: one made before the widget was fully made (a screen reader
// may ask during construction) is dropped, so the next question makes it anew.
template <typename Ours>
void renewInterface(QWidget* widget)
{
    InstallAccessibleInterfaces();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<Ours*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void Describe(QWidget* control, const QString& name, const QString& description)
{
    if (!name.isEmpty())
        control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void NameByLabel(QWidget* control, QLabel* label, const QString& description)
{
    QString name = label->text().trimmed();
    // The colon as the language writes it: "Password:", "Mot de passe :", "密码：".
    if (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name = name.chopped(1).trimmed();
    label->setBuddy(control);
    Describe(control, name, description);
}

IndicatorBox::IndicatorBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    renewInterface<IndicatorInterface>(this);
}

bool IndicatorBox::hitButton(const QPoint&) const { return false; }

void IndicatorBox::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void IndicatorBox::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }

void MakeSpoken(QWidget* widget, SpokenData data)
{
    spokenWidgets().insert(widget, Spoken{std::move(data), {}});
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { spokenWidgets().remove(gone); });
    renewInterface<SpokenInterface>(widget);
}

void AnnounceValue(QWidget* widget)
{
    const auto it = spokenWidgets().find(widget);
    if (it == spokenWidgets().end() || !it->data.value)
        return;
    const QString now = it->data.value();
    if (now == it->announced)
        return;
    it->announced = now;
    // The desktop's bus carries a value change only as a number, and no value text: a description that
    // tells the value is announced as changed too, so the reading itself is heard.
    if (it->data.number) {
        QAccessibleValueChangeEvent event(widget, it->data.number());
        announce(&event);
    }
    if (it->data.description) {
        QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
        announce(&event);
    }
}

void SetAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler) { announcementHandler = std::move(handler); }
