#pragma once

// Le banc commun des tests d'exercices joués sans fenêtre : un enregistrement sans fenêtre
// (TsansFenetre), les quatorze unités inscrites ; de quoi lancer une
// question, soumettre des réponses tapées et lire les textes d'une zone ou de la solution.

#include "core/donneescommunes.h"
#include "core/exercice/exercice.h"
#include "core/exercice/repartition.h"
#include "core/exercice/soumission.h"
#include "core/plateforme/sansfenetre.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/inscriptionchapitres.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class ExercicesEssai : public testing::Test, protected TsansFenetre {
protected:
    void SetUp() override { inscrireChapitres(); }
    void TearDown() override { effacerUnitesChapitre(); }

    // Lance l'exercice, en confirmant l'abandon d'une série en cours, jusqu'à la question
    // donnée.
    void lancer(int index, int question = 1) {
        if (d.exerciceEnCours) {
            plateforme.reponsesOuiNon.push_back(true);
        }
        lancerExercice(d, index);
        while (d.numeroQuestion < question) {
            poserQuestion(d, true);
        }
    }

    // Les textes d'une zone, dans l'ordre de leur création.
    static std::vector<std::string> textes(const TzoneAffichage& zone) {
        std::vector<std::string> t;
        for (const auto& objet : zone.objets) {
            if (const auto* texte = dynamic_cast<const Ttexte*>(objet.get())) {
                t.push_back(texte->texte);
            }
        }
        return t;
    }

    // Tape les réponses dans les champs 1, 2… puis soumet.
    void repondre(const std::vector<const char*>& reponses) {
        int k = 1;
        for (const char* r : reponses) {
            champReponse(d, k++)->texte = r;
        }
        validerReponse(d);
    }

    // Un texte de la zone de la solution et sa ligne (haut du texte / 18).
    struct TexteLigne {
        std::string texte;
        double ligne;
        bool operator==(const TexteLigne&) const = default;
    };

    // Les textes de la zone de la solution, dans l'ordre où ils ont été écrits.
    std::vector<TexteLigne> textesSolution() const {
        std::vector<TexteLigne> textes;
        for (const auto& objet : d.zoneSolution->objets) {
            if (const auto* t = dynamic_cast<const Ttexte*>(objet.get())) {
                textes.push_back({t->texte, t->y / 18});
            }
        }
        return textes;
    }
};
