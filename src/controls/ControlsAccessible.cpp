// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlsAccessible.h"

#include "Announcer.h"
#include "DesktopOpener.h"
#include "LinkLabel.h"
#include "WrapCheckBox.h"

#include <QAccessibleWidget>

namespace controls {

#if QT_CONFIG(accessibility)

namespace {

class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(TLinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        // The caption is what a sighted user reads; the address stays
        // hidden, as it is on screen.
        const QString name = label()->accessibleName();
        return name.isEmpty() ? label()->text() : name;
    }

    // The label takes no keyboard focus, so it offers no focus action.
    QStringList actionNames() const override
    {
        if (!label()->isEnabled())
            return {};
        return {pressAction()};
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void doAction(const QString &name) override
    {
        // A greyed or hidden label takes no press from the mouse either.
        if (name == pressAction() && label()->isEnabled() && label()->isVisible())
            openAddress(label()->address());
    }

private:
    TLinkLabel *label() const { return static_cast<TLinkLabel *>(widget()); }
};

class WrapCheckBoxAccessible : public QAccessibleWidget
{
public:
    explicit WrapCheckBoxAccessible(WrapCheckBox *box)
        : QAccessibleWidget(box, QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString name = box()->accessibleName();
        return name.isEmpty() ? withoutMnemonic(box()->text()) : name;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->isChecked();
        state.pressed = box()->isDown();
        return state;
    }

    // The inherited rectangle is the widget's own: the whole area that
    // reacts to the mouse, not one centred line of text.

    QStringList actionNames() const override
    {
        QStringList names;
        if (box()->isEnabled())
            names << toggleAction() << pressAction();
        return names << QAccessibleWidget::actionNames();
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    void doAction(const QString &name) override
    {
        // A greyed statement ignores the mouse and the keys, and these
        // actions too.
        if (!box()->isEnabled())
            return;
        if (name == toggleAction())
            box()->toggle();
        else if (name == pressAction())
            box()->animateClick();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    WrapCheckBox *box() const { return static_cast<WrapCheckBox *>(widget()); }

    // "&&" stands for one ampersand; a lone "&" marks the mnemonic.
    static QString withoutMnemonic(const QString &caption)
    {
        QString plain;
        plain.reserve(caption.size());
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&') && ++i == caption.size())
                break;
            plain += caption[i];
        }
        return plain;
    }
};

class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer *>(object())->message();
        return QAccessibleWidget::text(kind);
    }
};

// Qt asks with the class names of the object's classes, most derived first,
// namespace included.
template<typename Control>
bool named(const QString &className)
{
    return className == QLatin1String(Control::staticMetaObject.className());
}

QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    if (named<TLinkLabel>(className)) {
        if (auto *label = qobject_cast<TLinkLabel *>(object))
            return new LinkLabelAccessible(label);
    } else if (named<Announcer>(className)) {
        if (auto *announcer = qobject_cast<Announcer *>(object))
            return new AnnouncerAccessible(announcer);
    } else if (named<WrapCheckBox>(className)) {
        if (auto *box = qobject_cast<WrapCheckBox *>(object))
            return new WrapCheckBoxAccessible(box);
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    (void)installed;
}

#else

void installAccessibility() {}

#endif

} // namespace controls
