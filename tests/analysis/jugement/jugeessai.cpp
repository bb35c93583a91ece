/*
 * Copies a table case into the field record that jugement::jugerChamp takes, judges it, and
 * flattens the result into a Tjugement whose verdict is a plain int.
 */
#include "tests/analysis/jugement/jugeessai.h"

Tjugement JugeEssai::juger(const CasChamp& cas) {
    jugement::TchampAJuger champ;
    // Clamped to at least 1: nombreChamps 0 judges field 1, and 3 judges field 3, the last one.
    champ.numero = cas.nombreChamps < 1 ? 1 : cas.nombreChamps;
    champ.nombreChamps = cas.nombreChamps;
    champ.genre = cas.type;
    champ.attendu = cas.attendu;
    champ.valeurAttendue = cas.valeur;
    champ.lettres = cas.lettres;
    champ.lettresPoints = cas.pointsFigure;
    champ.precision = cas.precision;
    champ.videPermis = cas.videPermis;
    champ.reponse = cas.reponse;
    champ.unite = cas.unite;
    champ.forme = cas.forme;

    const jugement::TjugementChamp j = jugement::jugerChamp(champ);
    Tjugement resultat;
    resultat.verdict = static_cast<int>(j.verdict);
    resultat.messages = j.messages;
    resultat.bipsIncorrect = j.refus ? 1 : 0;
    resultat.valeurLue = j.valeurLue;
    return resultat;
}
