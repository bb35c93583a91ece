/*
 * Builds the chapter-8 exercises whose series is drawn at random. Each poser function draws the
 * series into d.serie, declares the expected fields, writes the statement lines and fills table
 * "t1". The matching solution function later reads the same d.serie and writes its lines step by
 * step, so the series must not change between the two calls. For the median exercises, the drawing
 * is repeated until the series has the target median. The median for 337 and 338 is chosen by
 * medianeVisee337 or medianeVisee338.
 */
#include "exercises/ch08/tiragesch08.h"

#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/couleur.h"
#include "display/tableaux/objettableau.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch08/seriestatistique.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questionsaisie.h"

#include <cmath>
#include <string>
#include <vector>

namespace exo5ch08 {

namespace {

using enum TgenreReponse;

// Writes a real number with a decimal comma.
std::string ecrit(double x) {
    return nombres::texteReelVirgule(x);
}

// Les effectifs joints par « + ».
std::string sommeEffectifs(const Tserie& s) {
    // Counts are indexed from 1 to nombreValeurs. For example, counts 3, 5, 2 give "3 + 5 + 2".
    std::string texte;
    for (int i = 1; i <= s.nombreValeurs; ++i) {
        texte += (i > 1 ? " + " : "") + std::to_string(s.effectifs[i]);
    }
    return texte;
}

// Le tableau « t1 » de l'énoncé, rempli.
void tableauEnonce(TdonneesCommunes& d, int lignes, int colonnes, double colonne, double ligne,
                   const char* largeurs, const char* hauteurs, const std::string& cellules) {
    // With no statement zone the table is skipped; the rest of the statement is still written.
    if (!d.zoneEnonce) {
        return;
    }
    // The corner (colonne, ligne) comes before the column count, as tableau expects. The table is
    // always drawn without the spreadsheet look.
    tableau(*d.zoneEnonce, "t1", lignes, colonne, ligne, colonnes, largeurs, hauteurs,
            couleurs::noir, false);
    remplirTableau(*d.zoneEnonce, "t1", cellules);
}

// Écrit des lignes de solution calculées, l'une sous l'autre.
void ecrireLignes(TdonneesCommunes& d, const std::vector<std::string>& textes) {
    // Each LigneTexte keeps a pointer into a string of textes. Those strings live as long as the
    // caller's vector, which covers the ecrireLignesSolution call.
    std::vector<LigneTexte> lignes;
    for (const std::string& t : textes) {
        lignes.push_back({.texte = t.c_str()});
    }
    lignes.push_back({});
    ecrireLignesSolution(d, lignes);
}

// Une liste attendue au champ k.
void attendreListe(TdonneesCommunes& d, int k, const std::string& liste) {
    // Expects a semicolon-separated list, checked by the valeursOrdonnees genre.
    attendreChamp(d, k, texteAttendu(valeursOrdonnees, liste.c_str()));
}

// La ligne qui situe la valeur de rang k dans les effectifs cumulés.
std::string ligneRang(const Tserie& s, int k) {
    // Finds the first value whose cumulative count reaches rank k, stopping at the last value. For
    // example, counts 4, 9, 12 give cumulative counts 4, 13, 25. For k = 10, the search passes 4,
    // stops at 13, and the sentence says the cumulative count goes from 4 to 13.
    int i = 1;
    while (i < s.nombreValeurs && effectifCumule(s, i) < k) {
        ++i;
    }
    const std::string v = ecrit(s.valeurs[i]);
    // Rank k falls inside the first value, so there is no previous cumulative count to quote.
    if (i == 1) {
        return "L'effectif cumulé de la valeur " + v + " est " +
               std::to_string(effectifCumule(s, 1)) + "\u00A0: la valeur de rang " +
               std::to_string(k) + " est " + v + ".";
    }
    return "L'effectif cumulé passe de " + std::to_string(effectifCumule(s, i - 1)) + " (valeur " +
           ecrit(s.valeurs[i - 1]) + ") à " + std::to_string(effectifCumule(s, i)) + " (valeur " +
           v + ")\u00A0: la valeur de rang " + std::to_string(k) + " est " + v + ".";
}

// Les lignes qui trouvent la médiane à partir des effectifs cumulés.
std::vector<std::string> lignesMediane(const Tserie& s) {
    // An empty series has no median, and the function returns after a single line.
    const int n = s.effectifTotal;
    std::vector<std::string> lignes;
    const auto mediane = medianeSerie(s);
    if (!mediane) {
        lignes.emplace_back("La série est vide\u00A0: elle n'a pas de médiane.");
        return lignes;
    }
    // Odd total, for example n = 51: the median is the value of rank (51 + 1) / 2 = 26.
    if (n % 2 == 1) {
        const int m = (n + 1) / 2;
        lignes.push_back(std::to_string(n) +
                         " est impair\u00A0: la médiane est la valeur de rang $F" +
                         std::to_string(n) + " + 1;2; = " + std::to_string(m) + ".");
        lignes.push_back(ligneRang(s, m));
    } else {
        // Even total, for example n = 50: ranks 25 and 26. Since n is at least 2 here, both ranks
        // lie in 1..n, and value_or(0) is never used.
        const int m = n / 2;
        lignes.push_back(std::to_string(n) +
                         " est pair\u00A0: la médiane est la moyenne des valeurs de rangs $F" +
                         std::to_string(n) + ";2; = " + std::to_string(m) + " et " +
                         std::to_string(m + 1) + ".");
        const double a = valeurDeRang(s, m).value_or(0);
        const double b = valeurDeRang(s, m + 1).value_or(0);
        lignes.push_back(ligneRang(s, m));
        // When both ranks fall on the same value, there is one rank line and the median is that
        // value, with no averaging formula.
        if (a == b) {
            lignes.push_back("La valeur de rang " + std::to_string(m + 1) + " est aussi " +
                             ecrit(b) + ".");
            lignes.push_back("La médiane est " + ecrit(*mediane) + ".");
            return lignes;
        }
        lignes.push_back(ligneRang(s, m + 1));
        lignes.push_back("Médiane = $F" + ecrit(a) + " + " + ecrit(b) + ";2; = " + ecrit(*mediane));
        return lignes;
    }
    // Reached only in the odd case; the even case has already returned.
    lignes.push_back("La médiane est " + ecrit(*mediane) + ".");
    return lignes;
}

// Builds one table row: the header, then each value with a leading backslash, which is the cell
// separator.
std::string texteValeurs(const Tserie& s, const char* entete) {
    std::string texte = entete;
    for (int i = 1; i <= s.nombreValeurs; ++i) {
        texte += "\\" + ecrit(s.valeurs[i]);
    }
    return texte;
}

// Tire une série de huit valeurs 7 à 14, d'effectif total 50 à 99, jusqu'à ce que sa médiane
// soit la médiane visée ; un nombre borné d'essais (en pratique quelques-uns suffisent).
void tirerSerieMediane(Tserie& s, double visee) {
    // At most 100000 draws. Eight values 7 to 14 come from valeursSerie(s, 1, 7), and the total is
    // 50 plus a random number. The median can end in .5, so it is compared within 1e-9 rather than
    // exactly. If no draw matches, s keeps the last draw.
    for (int essai = 0; essai < 100000; ++essai) {
        serieStatistique(s, 8, 50 + static_cast<int>(nombres::hasardEntier(50)));
        valeursSerie(s, 1, 7);
        const auto m = medianeSerie(s);
        if (m && std::abs(*m - visee) < 1e-9) {
            return;
        }
    }
}

} // namespace

// t = 0 gives 10, t = 1 gives 11, and any other t gives 10.5.
double medianeVisee337(int t) {
    return t == 0 ? 10 : (t == 1 ? 11 : 10.5);
}

// t = 0 or 1 gives 10, t = 2 or 3 gives 11, and t = 4 or more gives 10.5.
double medianeVisee338(int t) {
    return t < 2 ? 10 : (t < 4 ? 11 : 10.5);
}

void poserEffectifTotal(TdonneesCommunes& d) {
    Tserie& s = d.serie;
    // A mode of 2 or more is itself the total, so the total lies between 50 and 50 plus the
    // largest random number.
    serieStatistique(s, 6, 50 + static_cast<int>(nombres::hasardEntier(100)));
    preparerChamps(d, 1);
    attendreChamp(d, 1, nombreAttendu(s.effectifTotal, entier));
    const std::string n = std::to_string(s.effectifTotal);
    // texte2 (the sum) and texte1 (the full answer sentence) are kept in the shared data for
    // display after the statement has been posed.
    d.texte2 = sommeEffectifs(s);
    d.texte1 = d.texte2 + " = " + n + ". L'effectif total est " + n + ".";
    tableauEnonce(d, 2, 7, 5, 3.8, "20;4;4;4;4;4;4", "1.3;1.3",
                  "Valeur\\4\\5\\6\\7\\8\\9\\  Effectif\\" + texteEffectifs(s));
    ajouterRemarqueHasardCourte(d, 9);
    afficherCalculatrice(d);
}

void poserEffectifsCumules(TdonneesCommunes& d) {
    Tserie& s = d.serie;
    // Four values, so the table has four value columns. The answer is the list of cumulative
    // counts.
    serieStatistique(s, 4, 50 + static_cast<int>(nombres::hasardEntier(100)));
    preparerChamps(d, 1);
    attendreListe(d, 1, listeEffectifsCumules(s));
    ajouterLigneEnonce(d, "Une enquête sur le nombre de téléphones portables par foyer a donné", 2);
    ajouterLigneEnonce(d, "les résultats suivants\u00A0:", 3);
    tableauEnonce(d, 3, 5, 5, 4.4, "23;5;5;5;5", "1.3;1.3;1.3",
                  texteValeurs(s, "Nombre de téléphones") + "\\  Effectif\\" + texteEffectifs(s) +
                      "\\  Effectif cumulé croissant\\ \\ \\ \\ ");
    ajouterLigneEnonce(d, "Compléter la ligne « Effectif cumulé croissant » du tableau.", 8.3);
    ajouterAideListe(d, 9.3);
    ajouterRemarqueHasardCourte(d, 11);
}

void solutionEffectifsCumules(TdonneesCommunes& d) {
    const Tserie& s = d.serie;
    // For example, counts 10, 20, 15, 5 give "10   10 + 20 = 30   30 + 15 = 45   45 + 5 = 50". The
    // first cumulative count is the first count.
    std::string ligne = std::to_string(s.effectifs[1]);
    for (int i = 2; i <= s.nombreValeurs; ++i) {
        ligne += "   " + std::to_string(effectifCumule(s, i - 1)) + " + " +
                 std::to_string(s.effectifs[i]) + " = " + std::to_string(effectifCumule(s, i));
    }
    ecrireLignes(
        d, {"Chaque effectif cumulé croissant est le précédent plus l'effectif de la valeur\u00A0:",
            ligne, "Le dernier est l'effectif total, " + std::to_string(s.effectifTotal) + ".",
            "Réponse\u00A0: " + listeEffectifsCumules(s)});
}

void poserEffectifsCumulesDecroissants(TdonneesCommunes& d) {
    Tserie& s = d.serie;
    serieStatistique(s, 4, 50 + static_cast<int>(nombres::hasardEntier(100)));
    // Values 0 to 3, so a household with no bike is a possible value.
    valeursSerie(s, 1, 0);
    preparerChamps(d, 1);
    attendreListe(d, 1, listeEffectifsCumulesDecroissants(s));
    ajouterLigneEnonce(
        d, "Une enquête sur le nombre de vélos par foyer a donné ces résultats\u00A0:", 2);
    tableauEnonce(d, 3, 5, 5, 4.4, "25;5;5;5;5", "1.3;1.3;1.3",
                  texteValeurs(s, "Nombre de vélos") + "\\  Effectif\\" + texteEffectifs(s) +
                      "\\  Effectif cumulé décroissant\\ \\ \\ \\ ");
    ajouterLigneEnonce(d, "Compléter la ligne « Effectif cumulé décroissant » du tableau.", 8.3);
    ajouterAideListe(d, 9.3);
    ajouterRemarqueHasardCourte(d, 11);
}

void solutionEffectifsCumulesDecroissants(TdonneesCommunes& d) {
    const Tserie& s = d.serie;
    const int n = s.effectifTotal;
    // The decreasing count of value i is the total minus the cumulative count of the values before
    // it. For example, with counts 10, 20, 15, 5 and n = 50, step i = 3 shows "40 - 20 = 30".
    std::string ligne = std::to_string(n);
    for (int i = 2; i <= s.nombreValeurs; ++i) {
        ligne += "   " + std::to_string(n - effectifCumule(s, i - 2)) + " - " +
                 std::to_string(s.effectifs[i - 1]) + " = " +
                 std::to_string(n - effectifCumule(s, i - 1));
    }
    ecrireLignes(d,
                 {"Le premier est l'effectif total\u00A0: " + sommeEffectifs(s) + " = " +
                      std::to_string(n) + ".",
                  "Chaque suivant est le précédent moins l'effectif de la valeur précédente\u00A0:",
                  ligne, "Réponse\u00A0: " + listeEffectifsCumulesDecroissants(s)});
}

void poserMedianeCumuls(TdonneesCommunes& d) {
    Tserie& s = d.serie;
    // One of three target medians is drawn; the table shows the cumulative counts, and the answer
    // is a decimal.
    tirerSerieMediane(s, medianeVisee337(static_cast<int>(nombres::hasardEntier(3))));
    preparerChamps(d, 1);
    attendreChamp(d, 1, nombreAttendu(medianeSerie(s).value_or(0), decimal));
    tableauEnonce(d, 3, 9, 4, 1.9, "20;4;4;4;4;4;4;4;4", "1.3;1.3;1.3",
                  texteValeurs(s, "Valeurs") + "\\  Effectif\\" + texteEffectifs(s) +
                      "\\  Eff. cumulé croissant\\" + texteEffectifsCumules(s));
    ajouterLigneEnonce(d, "Déterminer la médiane de la série.", 5.7);
    ajouterRemarqueHasardCourte(d, 9.2);
    afficherCalculatrice(d);
}

void poserMedianeEffectifs(TdonneesCommunes& d) {
    Tserie& s = d.serie;
    // One of five draws sets the median, and two fields are prepared: the total (an integer) and
    // the median (a decimal).
    tirerSerieMediane(s, medianeVisee338(static_cast<int>(nombres::hasardEntier(5))));
    preparerChamps(d, 2);
    attendreChamp(d, 1, nombreAttendu(s.effectifTotal, entier));
    attendreChamp(d, 2, nombreAttendu(medianeSerie(s).value_or(0), decimal));
    tableauEnonce(d, 2, 9, 4, 1.9, "12;4;4;4;4;4;4;4;4", "1.3;1.3",
                  texteValeurs(s, "Valeurs") + "\\  Effectif\\" + texteEffectifs(s));
    ajouterLigneEnonce(d, "a. Calculer l'effectif total de la série.", 4.7);
    ajouterLigneEnonce(d, "b. Déterminer la médiane de la série.", 5.7);
    ajouterRemarqueHasardCourte(d, 9.2);
    afficherCalculatrice(d);
}

void solutionMediane(TdonneesCommunes& d) {
    const Tserie& s = d.serie;
    std::vector<std::string> lignes;
    // The field count tells the two median exercises apart. With two fields (338), the table has
    // no cumulative counts, so the solution computes the total and the cumulative counts first.
    // With one field (337), it reads the total off the last cumulative count.
    const bool deuxChamps = d.nombreChamps == 2;
    if (deuxChamps) {
        lignes.push_back("a. " + sommeEffectifs(s) + " = " + std::to_string(s.effectifTotal) +
                         "\u00A0: l'effectif total est " + std::to_string(s.effectifTotal) + ".");
        std::string cumules;
        for (int i = 1; i <= s.nombreValeurs; ++i) {
            cumules += (i > 1 ? "   " : "") + std::to_string(effectifCumule(s, i));
        }
        lignes.push_back("b. Effectifs cumulés croissants\u00A0: " + cumules);
    } else {
        lignes.push_back("L'effectif total est le dernier effectif cumulé\u00A0: " +
                         std::to_string(s.effectifTotal) + ".");
    }
    for (std::string& l : lignesMediane(s)) {
        lignes.push_back(std::move(l));
    }
    ecrireLignes(d, lignes);
}

} // namespace exo5ch08
