/*
 * Proposes a tenant for a credit line by trying rules in a fixed order. Each rule uses an index
 * built once by the constructor from the tenant table, the remembered payers and the stored
 * balances. `match` returns at the first rule that settles on exactly one tenant, and a rule
 * naming several tenants falls through to the next. `rememberPayer` adds to the payer index during
 * an import, so later lines of the same statement can match by payer.
 */
#include "PaymentMatcher.h"

#include "ledger/bank/BankLines.h"
#include "ledger/deposit/Balances.h"
#include "store/Statement.h"
#include "store/Words.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The words of a text, upper case: letters, digits and the joiners a
// reference may hold ("H12-R3", "A/7", "R.3"), without a trailing dot or dash.
QStringList wordsOf(const QString& text)
{
    // Word characters, '-', '/' and '.' stay joined, and trailing joiners are chopped one at a
    // time. "rent h12-r3." gives ["RENT", "H12-R3"], and "A/7-/" gives "A/7".
    static const QRegularExpression splitter("[^\\w\\-/.]+");
    QStringList out;
    for (QString word : text.toUpper().split(splitter, Qt::SkipEmptyParts)) {
        while (!word.isEmpty() && QString(".-/").contains(word.back()))
            word.chop(1);
        if (!word.isEmpty())
            out << word;
    }
    return out;
}

// The single tenant the candidates name; empty when none or several.
QString single(const QSet<QString>& candidates)
{
    return candidates.size() == 1 ? *candidates.begin() : QString();
}

} // namespace

int ConfidenceOf(MatchRule rule)
{
    switch (rule) {
    case MatchRule::Reference: return 100;
    case MatchRule::Payer: return 90;
    case MatchRule::Name: return 60;
    case MatchRule::Amount: return 30;
    case MatchRule::None: break;
    }
    return 0;
}

QString RuleName(MatchRule rule)
{
    switch (rule) {
    case MatchRule::Reference: return "reference";
    case MatchRule::Payer: return "payer";
    case MatchRule::Name: return "name";
    case MatchRule::Amount: return "amount";
    case MatchRule::None: break;
    }
    return {};
}

PaymentMatcher::PaymentMatcher(Store& store)
{
    // A tenant without a reference of its own is known by its ID.
    Statement q(store, "SELECT ID, FirstName, LastName, PayRef FROM tenant");
    q.exec();
    while (q.next()) {
        const QString id = q.text(0);
        // Keys are upper case, so a reference given in any letter case finds the same tenants.
        const QString reference = q.text(3).trimmed().isEmpty() ? id : q.text(3).trimmed();
        m_references[reference.toUpper()].append(id);
        const QString first = q.text(1).simplified().toUpper(), last = q.text(2).simplified().toUpper();
        // A first or last name holding a space is left out, because matching compares single words
        // of the line.
        if (!first.isEmpty() && !last.isEmpty() && !first.contains(' ') && !last.contains(' '))
            m_byLastName[last].push_back({id, first});
        // Used only for the wording of a name match's reason.
        m_names.insert(id, (q.text(1).simplified() + ' ' + q.text(2).simplified()).trimmed());
    }
    m_payers = RememberedPayers(store);
    // A negative balance is money owed. It is keyed by the positive cents to compare with the
    // credit's amount, so a balance of -450.00 is keyed 45000.
    for (const BalanceRow& b : StoredBalances(store))
        if (b.Balance.isNegative())
            m_byDue[(-b.Balance).cents()].push_back(b.TenantID);
}

void PaymentMatcher::rememberPayer(const QString& payer, const QString& tenantId)
{
    const QString key = PayerKey(payer);
    if (!key.isEmpty())
        m_payers.insert(key, tenantId);
}

PaymentMatch PaymentMatcher::match(const StatementLine& line) const
{
    if (!line.isCredit())
        return {};
    const QStringList words = wordsOf(line.allText());

    // The reference field as a whole first, then any word of the line.
    QSet<QString> byReference;
    QString reference;
    const auto add = [&](QHash<QString, QStringList>::const_iterator found) {
        for (const QString& id : *found)
            byReference.insert(id);
        reference = found.key();
    };
    // Words are searched only when the whole reference field is not a known reference. Several
    // matching words can gather several tenants, and then this rule finds none.
    if (const auto it = m_references.constFind(line.reference.trimmed().toUpper()); it != m_references.cend())
        add(it);
    else
        for (const QString& word : words)
            if (const auto w = m_references.constFind(word); w != m_references.cend())
                add(w);
    if (const QString id = single(byReference); !id.isEmpty())
        return {id, MatchRule::Reference, ConfidenceOf(MatchRule::Reference),
                Words::tr("Payment reference %1").arg(reference)};

    const QString payer = PayerKey(line);
    if (const auto it = m_payers.constFind(payer); !payer.isEmpty() && it != m_payers.cend())
        return {*it, MatchRule::Payer, ConfidenceOf(MatchRule::Payer),
                Words::tr("Payer %1 paid for this tenant before").arg(payer)};

    const QSet<QString> wordSet(words.cbegin(), words.cend());
    QSet<QString> byName;
    // Both names must appear as words of the line. A tenant found through two words is still
    // counted once in the set.
    for (const QString& word : words)
        if (const auto it = m_byLastName.constFind(word); it != m_byLastName.cend())
            for (const Person& p : *it)
                if (wordSet.contains(p.first))
                    byName.insert(p.id);
    if (const QString id = single(byName); !id.isEmpty())
        return {id, MatchRule::Name, ConfidenceOf(MatchRule::Name),
                Words::tr("Name %1 in the statement").arg(m_names.value(id))};

    // Only an exact amount in cents, owed by exactly one tenant, matches.
    if (const auto it = m_byDue.constFind(line.amount.cents()); it != m_byDue.cend() && it->size() == 1)
        return {it->front(), MatchRule::Amount, ConfidenceOf(MatchRule::Amount),
                Words::tr("Amount equals the balance due")};
    return {};
}
