// Point d'entrée de calvane : le seul générateur de nombres au hasard est amorcé une fois sur
// l'horloge, les boîtes standard de Qt parlent français (« Oui », « Non ») si la traduction
// est installée, l'enregistrement commun est créé, puis la fenêtre principale et la boucle
// des messages ; la fenêtre garde les progrès des élèves nommés. La fenêtre porte l'icône
// du programme et se rattache à son entrée du menu du bureau ; elle est portée par une vue
// qui la dessine à l'échelle quand elle grandit.

#include "analysis/nombres/hasard.h"
#include "content/cours/pagescours.h"
#include "content/imagiciels/imagiciels.h"
#include "content/index/ouvririnfo.h"
#include "core/clelien.h"
#include "core/donneescommunes.h"
#include "core/progres/baseprogres.h"
#include "display/texte/textemarque.h"
#include "exercises/inscriptionchapitres.h"
#include "ui/fenetreprincipale.h"
#include "ui/iconeprogramme.h"
#include "ui/traductionqt.h"
#include "ui/vueechelle.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdint>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Le dossier des progrès des élèves : <données de l'utilisateur>/calvane.
    QCoreApplication::setApplicationName(QStringLiteral("calvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(CALVANE_IDENTIFIANT_BUREAU));
    QIcon icone;
    for (const int cote : taillesIconeBureau) {
        icone.addPixmap(QPixmap::fromImage(dessinerIconeProgramme(cote)));
    }
    QApplication::setWindowIcon(icone);
    const std::uint64_t graine = nombres::initialiserHasard();
    installerTraductionQt();
    installerResolveurCles(&identifiantDeCle);
    inscrireChapitres();
    inscrireImagiciels();
    inscrireCours();
    inscrireIndex();
    auto donnees = std::make_unique<TdonneesCommunes>();
    // La fenêtre de 800 × 600 est portée par la vue à l'échelle, qui la possède : agrandie ou
    // en plein écran, elle est dessinée au plus grand facteur qui tient.
    auto* fenetre = new TFenetrePrincipale(*donnees);
    fenetre->activerProgres(TbaseProgres::cheminParDefaut(), graine);
    TvueEchelle vue(fenetre);
    fenetre->basculerPleinEcran = [&vue] { vue.basculerPleinEcran(); };
    vue.echelleChangee = [fenetre](double echelle) { fenetre->definirEchelle(echelle); };
    vue.move(0, 0);
    vue.show();
    return QApplication::exec();
}
