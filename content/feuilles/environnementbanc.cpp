#include "content/feuilles/environnementbanc.h"

#include "content/feuilles/applicationqt.h"
#include "core/controles/dispositionexercice.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/inscriptionchapitres.h"

namespace {

void poser(TplateformeScriptee& plateforme, TboitePeinture& boite, const Trectangle& r) {
    boite.largeur = r.largeur;
    boite.hauteur = r.hauteur;
    plateforme.placerBoite(boite, r);
}

void (*inscriptionBanc)() = &inscrireChapitres;

} // namespace

void choisirInscriptionBanc(void (*inscription)()) {
    inscriptionBanc = inscription != nullptr ? inscription : &inscrireChapitres;
}

void inscrireRegistreBanc() {
    inscriptionBanc();
}

EnvironnementBanc::EnvironnementBanc() {
    // Poser un exercice mesure ses textes (lignes sans numéro, cadres, cases) : il faut les
    // polices.
    assurerApplication();
    // Les zones de texte de l'exercice ont la taille et la place de la fenêtre, pour que les
    // figures s'y calent et que la mise en page se vérifie comme l'élève la voit.
    poser(plateforme, controles.zoneTexteEnonce, rectangleTexteEnonce);
    poser(plateforme, controles.ZoneTexteSolution, rectangleTexteSolution);
    plateforme.effacerJournal();
    inscriptionBanc();
}

bool questionPosee(const TdonneesCommunes& d) {
    return (d.zoneEnonce && d.zoneEnonce->nombreObjets() > 0) || d.nombreChamps > 0 ||
           d.modeReponse == modeReponseCases;
}
