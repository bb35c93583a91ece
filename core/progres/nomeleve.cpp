/*
 * Checks a typed pupil name after trimming outer whitespace. It is refused when empty, when longer
 * than nomEleveMaximum, or when it holds a control, format, line-separator or paragraph-separator
 * character; the first failed check supplies the reason.
 */
#include "core/progres/nomeleve.h"

QString nomEleveValide(const QString& nom, QString* motif) {
    const QString propre = nom.trimmed();
    QString refus;
    if (propre.isEmpty()) {
        refus = QStringLiteral("Le nom est vide.");
    } else if (propre.size() > nomEleveMaximum) {
        refus =
            QStringLiteral("Le nom est trop long (%1 caractères au plus).").arg(nomEleveMaximum);
    } else {
        for (const QChar c : propre) {
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
                refus = QStringLiteral("Le nom contient un caractère invisible ou de contrôle.");
                break;
            }
        }
    }
    if (motif != nullptr) {
        *motif = refus;
    }
    // A refusal returns an empty string, so callers can test the result without asking for a
    // reason.
    return refus.isEmpty() ? propre : QString();
}
