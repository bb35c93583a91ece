/*
 * Converts the state of a posed question, held in TdonneesCommunes, into nlohmann::json values for
 * the bench commands. Each function reads one part of that state: the text objects of the
 * statement zone, the answer fields, the choice boxes, the figure points, the statement's tables
 * or the chart to draw. Each returns a value that the caller places under its own key. Text lines
 * go through ajouterTexteLu, which adds the student's reading of the markup and any markup faults.
 * A missing statement or figure zone gives an empty array, or null for the chart, rather than an
 * error.
 */
#include "tools/banc/questionjson.h"

#include "core/donneescommunes.h"
#include "display/figures/pointfigure.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/tableaux/objettableau.h"
#include "display/texte/textemarque.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;

json texteZone(const Ttexte& t, const TzoneAffichage& zone) {
    json j{{"ligne", t.y / 18 + 0.5}, {"colonne", t.x / 8 - zone.marge}, {"texte", t.texte}};
    ajouterTexteLu(j, t.texte);
    return j;
}

void ajouterTexteLu(json& ligne, const std::string& texte) {
    const TlectureBalisage lecture = lireTexteMarque(texte);
    ligne["lu"] = lecture.lu;
    // A line whose markup has no faults gets only "lu", with no "balisage" key.
    if (!lecture.fautes.empty()) {
        ligne["balisage"] = lecture.fautes;
    }
}

json enonceEnJson(const TdonneesCommunes& d) {
    json enonce = json::array();
    if (!d.zoneEnonce) {
        return enonce;
    }
    // Only Ttexte objects are kept, in the zone's object order; every other kind of object in the
    // zone is skipped.
    for (const auto& objet : d.zoneEnonce->objets) {
        if (const auto* t = dynamic_cast<const Ttexte*>(objet.get())) {
            enonce.push_back(texteZone(*t, *d.zoneEnonce));
        }
    }
    return enonce;
}

json champsEnJson(const TdonneesCommunes& d) {
    json champs = json::array();
    // Fields are numbered from 1, and at most three are written even when nombreChamps is larger.
    // With nombreChamps at 0 the array is empty.
    for (int k = 1; k <= d.nombreChamps && k <= 3; ++k) {
        champs.push_back({{"type", static_cast<int>(d.typeReponse[k])},
                          {"attendu", d.reponseAttendue[k].texte()},
                          {"valeur", d.valeurAttendue[k]},
                          {"lettres", d.lettresPermises[k].texte()},
                          {"precision", d.precision[k]}});
    }
    return champs;
}

json casesEnJson(const TdonneesCommunes& d) {
    json tableCases = json::array();
    // Boxes are numbered from 1 to nombreMaxCases and inactive ones are skipped, so the "numero"
    // values can have gaps.
    for (int n = 1; n <= nombreMaxCases; ++n) {
        const TcaseChoix& c = d.cases[n];
        if (c.active) {
            tableCases.push_back(
                {{"numero", n},
                 {"texte", c.etiquette != 0 ? d.etiquettes[c.etiquette].texte.texte() : ""},
                 {"juste", d.choixUnique ? n == d.caseJuste
                                         : d.casesJustes.test(static_cast<std::size_t>(n))}});
        }
    }
    return tableCases;
}

json figureEnJson(const TdonneesCommunes& d) {
    json points = json::array();
    if (!d.zoneFigure) {
        return points;
    }
    for (const auto& objet : d.zoneFigure->objets) {
        // Only TpointFigure objects are listed; other figure objects do not appear.
        if (const auto* p = dynamic_cast<const TpointFigure*>(objet.get())) {
            points.push_back({{"nom", p->nom},
                              {"x", p->x},
                              {"y", p->y},
                              {"mobile", p->mobile},
                              {"visible", p->visible}});
        }
    }
    return points;
}

json tableauxEnJson(const TdonneesCommunes& d) {
    json tableaux = json::array();
    if (!d.zoneEnonce) {
        return tableaux;
    }
    for (const auto& objet : d.zoneEnonce->objets) {
        if (const auto* t = dynamic_cast<const Ttableau*>(objet.get())) {
            json lignes = json::array();
            // Each table becomes an array of rows, and each row an array of cell texts.
            for (const auto& ligne : t->cellules) {
                json cellules = json::array();
                for (const auto& c : ligne) {
                    cellules.push_back(c.texteCellule);
                }
                lignes.push_back(std::move(cellules));
            }
            tableaux.push_back({{"nom", t->nom}, {"cellules", std::move(lignes)}});
        }
    }
    return tableaux;
}

json diagrammeEnJson(const TdonneesCommunes& d) {
    // An indexDiagramme of 0 means there is no chart and gives JSON null. An object at that index
    // that is not a Tdiagramme also gives null.
    if (!d.zoneFigure || d.zoneFigure->indexDiagramme == 0) {
        return nullptr;
    }
    const auto* g =
        dynamic_cast<const Tdiagramme*>(d.zoneFigure->objet(d.zoneFigure->indexDiagramme));
    if (g == nullptr) {
        return nullptr;
    }
    json libelles = json::array();
    json attendues = json::array();
    json valeurs = json::array();
    // The loop stops at the smaller of nbCategories and categoriesMaximum. Labels and values are
    // indexed from 0 while entiers is indexed from 1, so category k reads libelles[k-1],
    // valeurs[k-1] and entiers[k].
    for (int k = 1; k <= g->nbCategories && k <= Tdiagramme::categoriesMaximum; ++k) {
        libelles.push_back(g->libelles[static_cast<std::size_t>(k - 1)]);
        attendues.push_back(d.zoneFigure->entiers[static_cast<std::size_t>(k)]);
        valeurs.push_back(g->valeurs[static_cast<std::size_t>(k - 1)]);
    }
    // Any chart type other than secteurs is reported as "barres".
    return {{"genre", g->typeDiagramme == Tdiagramme::secteurs ? "secteurs" : "barres"},
            {"libelles", libelles},
            {"attendues", attendues},
            {"valeurs", valeurs}};
}
