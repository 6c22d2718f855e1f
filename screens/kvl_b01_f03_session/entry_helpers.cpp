#include "screens/kvl_b01_f03_session/entry_helpers.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {
// The platform style picks its own mask (often a dot); the screens show "*".
class StarMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

void UpperCaseEntry(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // Upper-casing can change the length ("ß" becomes "SS"): keep the cursor as far from the end.
        const int fromEnd = static_cast<int>(text.size()) - edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(std::max(0, static_cast<int>(upper.size()) - fromEnd));
    });
}

void PasswordEntry(QLineEdit* edit)
{
    auto* style = new StarMaskStyle;
    style->setParent(edit);
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
}
