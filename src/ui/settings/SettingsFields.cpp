/*
 * Builds the fields that the settings window and the first-run wizard share: text edits limited to
 * their column, secret edits that remember whether anything was typed, the password-lock rows, and
 * the region, language and currency boxes. A secret box carries a dynamic property. The box's
 * textChanged handler sets it and ShowSecretKept clears it, so EnteredSecret can tell a box left
 * alone (nullopt, keep the stored secret) from one typed into or emptied. ProtectionFields::addTo
 * creates the rows, show fills them from a stored user row, and enterInto and enteredSecrets read
 * them back. NameUnchosenPlace captions the first items from the choices current at the time of
 * the call.
 */
#include "SettingsFields.h"

#include "ledger/common/Money.h"
#include "ledger/settings/Place.h"
#include "ledger/settings/Settings.h"
#include "store/Words.h"
#include "ui/shell/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSignalBlocker>
#include <algorithm>

QLineEdit* SettingEdit(const QString& objectName, const QString& caption, const QString& table, const QString& column,
                       int width, QWidget* parent)
{
    QLineEdit* edit = MakeTextBox(objectName, caption, width, parent);
    LimitToColumn(edit, table, column, caption);
    return edit;
}

namespace {
// Name of the dynamic property that marks a secret box as typed into since ShowSecretKept; the
// constant is file-local.
const char* const Entered = "secretEntered";
} // namespace

QLineEdit* SecretEdit(const QString& objectName, const QString& caption, const QString& table, const QString& column,
                      int width, QWidget* parent)
{
    QLineEdit* edit = SettingEdit(objectName, caption, table, column, width, parent);
    // Any change, including one that ends empty, marks the box as entered, so EnteredSecret then
    // returns the text, and an empty string means remove.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        // The placeholder turns to None only when one was showing, that is, when a secret was
        // kept.
        edit->setProperty(Entered, true);
        // Emptied after typing: OK removes what is stored.
        if (text.isEmpty() && !edit->placeholderText().isEmpty())
            edit->setPlaceholderText(Words::tr("None"));
    });
    return edit;
}

void ShowSecretKept(QLineEdit* edit, bool kept)
{
    {
        // Signals are blocked while clearing; otherwise the SecretEdit handler would mark the box
        // as entered and, with a placeholder shown, replace it with None.
        const QSignalBlocker quiet(edit);
        edit->clear();
    }
    // Reset after the clear, so a box just filled from storage makes EnteredSecret return nullopt.
    edit->setProperty(Entered, false);
    edit->setPlaceholderText(kept ? Words::tr("Kept, not shown") : QString());
    edit->setAccessibleDescription(kept ? Words::tr("Kept, not shown: type a new one to change it") : QString());
}

std::optional<QString> EnteredSecret(const QLineEdit* edit)
{
    // A box not typed into since ShowSecretKept gives nullopt, and so does a box whose property
    // was never set, because an unset property reads as false.
    if (!edit->property(Entered).toBool())
        return std::nullopt;
    return edit->text();
}

QFormLayout* SettingsForm()
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(6);
    return form;
}

namespace {

// The reminder's question: one of a few or typed.
QComboBox* QuestionBox(const QString& caption, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName("PasswordQuestionBox");
    box->setAccessibleName(caption);
    box->setEditable(true);
    // NoInsert keeps a typed question out of the list, while enterInto still reads it through
    // currentText.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(
        {Words::tr("Mother's Maiden Name"), Words::tr("City of Birth"), Words::tr("Most Desirable Vacation Place")});
    // No item is chosen at first, so the question reads empty until show sets the stored one.
    box->setCurrentIndex(-1);
    // Screen readers name the typing part of the box too.
    box->lineEdit()->setAccessibleName(caption);
    LimitToColumn(box->lineEdit(), "user", "passquestion", caption);
    box->setFixedWidth(260);
    return box;
}

QCheckBox* ProtectionTick(QWidget* parent)
{
    auto* tick = new QCheckBox(Words::tr("Enable Protection"), parent);
    tick->setObjectName("EnableProtectionCheck");
    tick->setAccessibleName(Words::tr("Enable Protection"));
    return tick;
}

} // namespace

// The tick is made before any row so it exists for either placement; it is added at the top or at
// the bottom depending on `tick`.
ProtectionFields ProtectionFields::addTo(QFormLayout* form, QWidget* page, Tick tick, const QString& reminderHeading)
{
    ProtectionFields f;
    f.protect = ProtectionTick(page);
    if (tick == Tick::First)
        form->addRow(QString(), f.protect);
    form->addRow(Words::tr("Password"),
                 f.password = SecretEdit("PasswordEdit", Words::tr("Password"), "user", "firstpass", 200, page));
    form->addRow(Words::tr("Backup Password"),
                 f.backupPassword = SecretEdit("BackupPasswordEdit", Words::tr("Backup Password"), "user", "secondpass",
                                               200, page));
    // Only the two passwords are masked; the answer shows as typed.
    for (QLineEdit* secret : {f.password, f.backupPassword})
        secret->setEchoMode(QLineEdit::Password);
    if (!reminderHeading.isEmpty()) {
        auto* heading = new QLabel(reminderHeading, page);
        heading->setObjectName("SubHeading");
        form->addRow(heading);
    }
    form->addRow(Words::tr("Password Question"), f.question = QuestionBox(Words::tr("Password Question"), page));
    form->addRow(Words::tr("Your Answer"),
                 f.answer = SecretEdit("AnswerEdit", Words::tr("Your Answer"), "user", "passkey", 200, page));
    if (tick == Tick::Last)
        form->addRow(QString(), f.protect);
    return f;
}

void ProtectionFields::show(const UserRow& stored) const
{
    protect->setChecked(stored.enabled);
    // The stored value never goes into the box: only whether its field is non-empty decides the
    // "Kept, not shown" placeholder.
    ShowSecretKept(password, !stored.firstpass.isEmpty());
    ShowSecretKept(backupPassword, !stored.secondpass.isEmpty());
    // setEditText shows a stored question even when it is none of the three offered.
    question->setEditText(stored.passquestion);
    ShowSecretKept(answer, !stored.passkey.isEmpty());
}

void ProtectionFields::enterInto(UserRow& row) const
{
    row.enabled = protect->isChecked();
    // The secrets are not written here; enteredSecrets gives them, with nullopt meaning keep the
    // stored one.
    row.passquestion = question->currentText();
}

UserSecrets ProtectionFields::enteredSecrets() const
{
    return {EnteredSecret(password), EnteredSecret(backupPassword), EnteredSecret(answer)};
}

QComboBox* RegionBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName("RegionBox");
    box->setAccessibleName(Words::tr("Region"));
    box->addItem(QString(), QString()); // named by NameUnchosenPlace
    // Every locale Qt knows, once, by its caption; typing the first letters finds one.
    QMap<QString, QString> regions;
    // QMap sorts by caption, so the list is alphabetical; two locales with the same caption leave
    // one entry, and the name inserted last wins.
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        if (KnownRegion(locale.name()))
            regions.insert(RegionCaption(locale), locale.name());
    for (auto it = regions.cbegin(); it != regions.cend(); ++it)
        box->addItem(it.key(), it.value());
    box->setMaxVisibleItems(20);
    return box;
}

QComboBox* LanguageBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName("LanguageBox");
    box->setAccessibleName(Words::tr("Language"));
    // Empty data means follow the system; the caption names the system language as it is when the
    // box is made.
    box->addItem(Words::tr("As the system (%1)").arg(LanguageCaption(SystemLanguage())), QString());
    for (const SpokenLanguage& language : SpokenLanguages())
        box->addItem(language.name, language.code);
    return box;
}

QComboBox* CurrencyBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName("CurrencyBox");
    box->setAccessibleName(Words::tr("Currency"));
    box->addItem(QString(), QString()); // named by NameUnchosenPlace
    for (const QString& code : KnownCurrencies())
        box->addItem(CurrencyCaption(code), code);
    box->setMaxVisibleItems(20);
    return box;
}

QLocale RegionChosenIn(const QComboBox* region, const QComboBox* language)
{
    // The region box's data comes second and the language box's data third; the first item's empty
    // data leaves the region to RegionInForce.
    return RegionInForce({std::nullopt, region->currentData().toString(), language->currentData().toString()});
}

void NameUnchosenPlace(QComboBox* region, QComboBox* language, QComboBox* currency)
{
    // The region is passed empty on purpose, so the caption tells what the language alone leads
    // to, whatever region is chosen.
    const QLocale unchosen = RegionInForce({std::nullopt, QString(), language->currentData().toString()});
    region->setItemText(0, Words::tr("As the system and language (%1)").arg(RegionCaption(unchosen)));
    // The currency box is optional: without it only the region's first item is renamed.
    if (!currency)
        return;
    const QString code = CurrencyOf(RegionChosenIn(region, language));
    // When the chosen region gives no currency code, the caption shows USD.
    currency->setItemText(0, Words::tr("As the region (%1)").arg(code.isEmpty() ? QString("USD") : code));
}

void SelectData(QComboBox* box, const QString& value)
{
    // findData returns -1 when no item holds `value`, and std::max turns that into 0, the first
    // item: a missing code selects index 0.
    box->setCurrentIndex(std::max(0, box->findData(value)));
}

QString DeskFolderOf(const QString& storeFile)
{
    // Goes up two levels: for /home/u/Data/books.db the inner absolutePath gives /home/u/Data and
    // the outer gives /home/u.
    return QFileInfo(QFileInfo(storeFile).absolutePath()).absolutePath();
}
